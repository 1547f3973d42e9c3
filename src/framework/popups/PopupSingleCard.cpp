#include "framework/popups/PopupSingleCard.h"

#include "framework/popups/PopupSystem.h"
#include "platform/scene/Method.h"

namespace vt {

VT_ENUM(ECardType, MonthlyCard, AdfreeCard, ExclusiveCard, EssentialCard);
VT_CLASS(PopupSingleCard, MPBehaviour, singleton, popup);
VT_METHODS(PopupSingleCard, OnHide);

void PopupSingleCard::Assign(MultiAssignment<std::shared_ptr<GamePlayer>, std::shared_ptr<SingleCardData>> pair) {
    MPBehaviourOf::Assign(pair);
    const auto& [player, request] = pair;
    if (!player || !request) {
        return;
    }

    popup.HideDelegate = [this] { CleanAssignment(); };
    // TODO(shop): add the field Cards (DealCardUI views below Card/Body). Show only the one whose configuration is
    // named EnumName(request->CardType), bound to DealCardData::Get(player.get(), that name).
}

void PopupSingleCard::OnHide() {
    const std::shared_ptr<SingleCardData> request = AssignedTo().Assignment2;
    PopupSystem::HideAll();
    if (request && request->Action) {
        request->Action();
    }
}

}  // namespace vt
