/*
 * Picks gem packs by size and prepares their store ids. Both tier lookups share `FirstTier`, which
 * walks the tiers in enum order and reads each pack through `GetHC`. The id helpers either hand a
 * pack's fields over as a `SpecialDealIAP` or build the Android id for the running edition, for
 * which `Game::settings()` must be available.
 */
#include "shop/ShopConfig.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Strings.h"
#include "shop/CurrencyExchangeConfig.h"

namespace vt {
namespace {

template <class Predicate>
HCTier FirstTier(Predicate fits) {
    // The first fit is the smallest pack only while `Count` rises with the tier. With packs of
    // 100, 500 and 1200, a count of 300 gives the second, and 5000 fits none and gives Tier1.
    const std::vector<HCTier> tiers = EnumValues<HCTier>();
    const auto found = std::ranges::find_if(tiers, fits);
    return found != tiers.end() ? *found : HCTier::Tier1;
}

}  // namespace

VT_RECORD(ShopConfig::HC, Count, FirstTimeAdditional, BonusAdditional, IosId, AndroidId, RMBPrice, RMBTitle);
VT_CLASS(ShopConfig, Asset, SCs, HCs);

std::string ShopConfig::HC::CNReplace(std::string_view id) {
    // The dots on both sides limit the match to a whole segment of the id, so an id that was
    // already converted stays as it is.
    return Replace(id, ".velotrax.", ".velotraxcn.");
}

SpecialDealIAP ShopConfig::HC::ToSpecialDealIAP() const {
    SpecialDealIAP record;
    record.IOS = IosId;
    record.Android = AndroidId;
    record.RMBPrice = RMBPrice;
    record.RMBTitle = RMBTitle;
    return record;
}

std::string ShopConfig::HC::AndroidIdCorrected() const {
    // Lowering comes first because the pattern in `CNReplace` is in lower case, while the stored
    // id may have any.
    return Game::settings().CNVersion ? CNReplace(ToLower(AndroidId)) : ToLower(AndroidId);
}

HCTier ShopConfig::GetHCTier(int64_t count) const {
    return FirstTier([&](HCTier tier) { return GetHC(tier)->Count >= count; });
}

HCTier ShopConfig::GetHCTierImage(int64_t count) const {
    return FirstTier([&](HCTier tier) {
        // A pack without a picture gets the fallback sprite and is passed over for the next larger
        // one.
        return GetHC(tier)->Count >= count &&
               Game::currencyArt->Get("HC_" + EnumName(tier)) != Game::currencyArt->Fallback;
    });
}

}  // namespace vt
