#include "shop/PopupSubscription.h"

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/device/Device.h"
#include "platform/device/Phone.h"

namespace vt {

void PopupSubscription::TermsOfService() {
    const GameSettings& settings = Game::settings();
    const ServiceSettings& services = settings.Services;
    Device::GetPhone().shell.OpenInBrowser(settings.CNVersion ? services.TermsPage : services.GlobalTermsPage);
}

}  // namespace vt
