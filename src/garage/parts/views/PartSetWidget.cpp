/*
 * Fills the panel of a part set: the row of slots, the title and a third button beside the two of
 * its base class. Assign draws the set and resets the panel; the caller then sets the buttons it
 * wants, each with the action to run. HideButtons adds the third button to what the base hides.
 */
#include "garage/parts/views/PartSetWidget.h"

#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/views/PartSetGroup.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(PartSetPanel, MPBehaviour, BGBottom, BGLeft, BGRight, FrameBottom, FrameLeft, FrameRight, CanvasGroup,
         ActionButton, ActionButton2, ActionButtonText, ActionButtonText2);
VT_CLASS(PartSetWidget, PartSetPanel, PartUI, Title, ActionButton3, ActionButtonText3);
VT_METHODS(PartSetWidget, OnActionButton, OnActionButton2, OnActionButton3);

void PartSetWidget::Assign(std::shared_ptr<PartSet> set) {
    MPBehaviourOf::Assign(set);
    // This goes through PartSetGroup::Assign, which also drops parts no longer held from the set
    // itself.
    PartUI->Assign(set);
    Reset();

    // Unlike its row, the panel names a saved set by its name even when that is empty.
    const bool isSaved = Holds(Game::gamePlayer->PartSets, set);
    SetText(Title, isSaved ? set->Name : Game::localization->Get(Localization::EKey::NEWPARTSET));
}

void PartSetWidget::SetActionButton3(std::string text, Action action) {
    Offer(ActionButton3, ActionButtonText3, text);
    // Kept until OnActionButton3 hands it to Run, so whatever the action captures lives on with
    // it.
    ActionButtonAction3 = std::move(action);
}

void PartSetWidget::HideButtons() {
    PartSetPanel::HideButtons();
    ActionButton3->SetActive(false);
}

void PartSetWidget::RedrawHost() {
    PopupCardDetails::RedrawParts();
}

}  // namespace vt
