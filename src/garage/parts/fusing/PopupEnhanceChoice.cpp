/*
 * Lets the player keep one of the enhancement results that wait in the profile's EnhancedParts.
 * Show hands that list to the popup, Assign fills one tile per result, and OnChoose gives the
 * picked part to the player and closes the popups.
 */
#include "garage/parts/fusing/PopupEnhanceChoice.h"

#include "framework/component/MPBehaviour.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartDetailUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/layout/Layout.h"

namespace vt {

VT_CLASS(PopupEnhanceChoice, MPBehaviour, singleton, popup, Choices, Parent);
VT_METHODS(PopupEnhanceChoice, OnChoose);

void PopupEnhanceChoice::Show() {
    ShowPopup<PopupEnhanceChoice>(Game::gamePlayer->EnhancedParts);
}

void PopupEnhanceChoice::Assign(std::vector<std::shared_ptr<PartInstance>> results) {
    MPBehaviourOf::Assign(results);
    for (size_t i = 0; i < Choices.size(); ++i) {
        // A list shorter than Choices, or a null entry in it, hides the tile at that index. With
        // two tiles and one result, the second is hidden and keeps its former assignment.
        const bool isShown = i < results.size() && results[i];
        // Each choice stands in a frame of its own with its button, which come and go with it.
        const Ref<Node> frame = Choices[i]->GetNode().Parent();
        (frame && frame.Get() != &Parent->GetNode() ? *frame : Choices[i]->GetNode()).SetActive(isShown);
        if (isShown) {
            Choices[i]->Assign(results[i]);
        }
    }
    popup.ShowDelegate = [this] { Layout::RebuildNow(*Parent); };
}

void PopupEnhanceChoice::OnChoose(int index) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const auto& results = AssignedTo();
    if (index < 0 || index >= std::ssize(results) || !results[index]) {
        return;
    }

    // PopupFuse opens this choice again for as long as EnhancedParts is not empty, so clearing it
    // ends the choice.
    player->AddPart(results[index]);
    player->EnhancedParts.clear();
    NotifyChange(player);
    popup.popupSystem->HideAllPopups();
}

}  // namespace vt
