/*
 * Shows the card row whose config name matches the requested pass and hides the others; leaving
 * closes the popups first and then runs the request's action.
 */
#include "framework/popups/PopupSingleCard.h"

#include "framework/popups/PopupSystem.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "shop/DealCardData.h"
#include "shop/offers/DealCardUI.h"

namespace vt {

VT_CLASS(PopupSingleCard, MPBehaviour, singleton, popup, Cards);
VT_METHODS(PopupSingleCard, OnHide);

void PopupSingleCard::Assign(MultiAssignment<std::shared_ptr<GamePlayer>, std::shared_ptr<SingleCardData>> pair) {
    MPBehaviourOf::Assign(pair);
    const auto& [player, request] = pair;
    // An incomplete pair leaves the rows and the hide delegate as they were.
    if (!player || !request) {
        return;
    }

    popup.HideDelegate = [this] { CleanAssignment(); };
    const std::string wanted = EnumName(request->CardType);
    for (const Ref<DealCardUI>& row : Cards) {
        // A card type that no row is configured for hides them all.
        const bool shown = row->DealCardConfig->Name() == wanted;
        row->GetNode().SetActive(shown);
        if (shown) {
            row->Assign(DealCardData::Get(player.get(), wanted));
        }
    }
}

void PopupSingleCard::OnHide() {
    // This is taken before hiding, because the hide delegate cleans the assignment.
    const std::shared_ptr<SingleCardData> request = AssignedTo().Assignment2;
    PopupSystem::HideAll();
    if (request && request->Action) {
        request->Action();
    }
}

}  // namespace vt
