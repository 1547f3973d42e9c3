/*
 * Opens the livery editor on a new livery for the car whose card details are showing. It takes the
 * first skin in the settings that allows a livery and belongs to that car.
 */
#include "livery/editor/LiveryStudioEntry.h"

#include <algorithm>

#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "garage/details/PopupCardDetails.h"
#include "livery/LiverySetup.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "shop/SkinData.h"

namespace vt {

VT_CLASS(LiveryStudioEntry, Component);
VT_METHODS(LiveryStudioEntry, OnOpen);

void LiveryStudioEntry::OnOpen() {
    const Ref<PopupCardDetails> details = Singleton<PopupCardDetails>::Instance();
    const std::shared_ptr<Card> card = details ? details->AssignedTo() : nullptr;
    if (!card) {
        return;
    }
    const auto& skins = Game::settings().Skins();
    const auto paintable =
        std::ranges::find_if(skins, [&](const auto& skin) { return skin->Livery && skin->ForCar == card->type; });
    if (paintable == skins.end()) {
        return;
    }

    // Card and skin are settled before the popups close, so the early returns leave the details
    // open.
    PopupSystem::HideAll();
    auto livery = std::make_shared<LiverySetup>();
    livery->skin = (*paintable)->SkinName;
    livery->MakeIDUnique();
    // Needs the skin set above, since it decides which special colours are added.
    livery->UpdateConfig();
    ShowPopup<PopupLiveryEditor>(livery);
}

}  // namespace vt
