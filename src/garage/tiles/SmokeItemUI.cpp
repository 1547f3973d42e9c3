/*
 * Draws the tile of a tire smoke and answers a tap on it. The tile keeps no flags of its own:
 * Assign derives them from PopupCardDetails, which knows the viewed tile and the car, and from the
 * player's profile. Select puts this tile into the popup, has the popup update, and then asks the
 * 3D view for a puff.
 */
#include "garage/tiles/SmokeItemUI.h"

#include "framework/component/MPBehaviour.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/preview/CarView3D.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "shop/SmokeData.h"

namespace vt {

VT_CLASS(SmokeItemUI, MPBehaviour, BG, SelectedFrame, OwnedBadge, Glow, ButtonEffect, InUse);
VT_METHODS(SmokeItemUI, Select);

void SmokeItemUI::Assign(std::shared_ptr<SmokeData> smoke) {
    MPBehaviourOf::Assign(smoke);
    SafeSetSprite(BG, Game::tireSmokes ? Game::tireSmokes->Get(smoke->SmokeName) : Ref<Sprite>());

    // Both stay false when there is no popup, which leaves the tile plain apart from its owned
    // badge.
    bool inUse = false;
    bool selected = false;
    Singleton<PopupCardDetails>::DoIfNotNull([&](PopupCardDetails& details) {
        // Compares tiles, not smokes, so a second tile of the same smoke would not light up.
        selected = details.viewingSmokeItem.Get() == this;
        // The popup's car is dereferenced, so IsAssigned has to be tested first.
        inUse = details.IsAssigned() && smoke->IsInUse(*details.AssignedTo()->GetAdditionalData());
    });
    SetActiveIfNeeded(Glow, inUse);
    SetActiveIfNeeded(InUse, inUse);
    SetActiveIfNeeded(OwnedBadge, Game::gamePlayer && smoke->IsOwnedBy(*Game::gamePlayer));
    if (ButtonEffect) {
        ButtonEffect->SetSelection(selected);
    }
    SetActiveIfNeeded(SelectedFrame, selected);
}

void SmokeItemUI::Select() {
    if (!IsAssigned()) {
        return;
    }
    Singleton<PopupCardDetails>::DoIfNotNull([this](PopupCardDetails& details) {
        details.UpdatePages(false, PopupCardDetails::DetailPage::None);
        // Comes before UpdateItems because Assign reads the viewed tile from the popup.
        details.SetViewingStyleItem(Ref<SmokeItemUI>(this), {});
        details.UpdateItems();
        details.UpdatePages(false, PopupCardDetails::DetailPage::None);
    });
    Singleton<CarView3D>::DoIfNotNull([this](CarView3D& view) { view.PuffSmoke(AssignedTo()->SmokeName); });
}

}  // namespace vt
