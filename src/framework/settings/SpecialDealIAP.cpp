/*
 * Picks the store product id for the running edition and platform. The base type derives China
 * edition ids from the global ones, and `SpecialDealIAPFix` puts an explicit China id first,
 * falling back to the base when there is none.
 */
#include "framework/settings/SpecialDealIAP.h"

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "shop/ShopConfig.h"

namespace vt {
namespace {

std::string ForEdition(const std::string& id) {
    return Game::settings().CNVersion ? ShopConfig::HC::CNReplace(id) : id;
}

// An empty China id means "not given", so the caller goes on to the derived id.
bool Overrides(const std::string& chinaId) {
    return Game::settings().CNVersion && !chinaId.empty();
}

}  // namespace

VT_RECORD(SpecialDealIAP, IOS, Android, RMBPrice, RMBTitle);
VT_CLASS(SpecialDealIAPFix, SpecialDealIAP, CN_IOS, CN_Android);

std::string SpecialDealIAP::GetIOS() const {
    return ForEdition(IOS);
}

std::string SpecialDealIAP::GetAndroid() const {
    return ForEdition(Android);
}

std::string SpecialDealIAP::mainID() const {
    // Lower-casing comes before the edition's replacement, so on Android `CNReplace` sees a
    // lower-case id here but the id as written in `GetAndroid`.
    return ForEdition(Device::IsAndroid() ? ToLower(Android) : IOS);
}

std::string SpecialDealIAPFix::GetIOS() const {
    return Overrides(CN_IOS) ? CN_IOS : SpecialDealIAP::GetIOS();
}

std::string SpecialDealIAPFix::GetAndroid() const {
    return Overrides(CN_Android) ? CN_Android : SpecialDealIAP::GetAndroid();
}

std::string SpecialDealIAPFix::mainID() const {
    const std::string chinaId = Device::IsAndroid() ? ToLower(CN_Android) : CN_IOS;
    return Overrides(chinaId) ? chinaId : SpecialDealIAP::mainID();
}

}  // namespace vt
