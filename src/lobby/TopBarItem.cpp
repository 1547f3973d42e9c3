/*
 * Shows the icon and balance of one currency and, when tapped, opens the place that belongs to it.
 * Assign binds the UniAmount, and OnClick reads the id back from it.
 */
#include "lobby/TopBarItem.h"

#include "events/bigevent/PopupBigEvent.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/inventory/PopupInventory.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/offers/PopupRechargeCard.h"

namespace vt {

VT_CLASS(TopBarItem, MPBehaviour, Icon, Count);
VT_METHODS(TopBarItem, OnClick);

void TopBarItem::Assign(UniAmount amount) {
    MPBehaviourOf::Assign(amount);

    Icon->SetSprite(Game::uniRewards->Get(amount.id));
    // Count is optional, and while blocked is set the text of its other writer survives each
    // redraw. The number comes from the player's balance, not from the amount passed in.
    if (Count && !blocked) {
        SetText(Count, LHelp::FormatCurrency(Game::gamePlayer->GetCurrency(amount.id)));
    }
}

void TopBarItem::OnClick() {
    const std::string id = AssignedTo().id;
    if (id == UniIDs::Event1) {
        PopupBigEvent::ScrollOpenTo(PopupBigEvent::kStagesPage);
        return;
    }
    if (id == UniIDs::Event2) {
        PopupBigEvent::ScrollOpenTo(PopupBigEvent::kPassPage);
        return;
    }
    if (id == UniIDs::Event3) {
        PopupBigEvent::ScrollOpenTo(PopupBigEvent::kWheelPage);
        return;
    }
    // Event4 opens nothing. Like the other events it returns before HideAll, so a tap leaves open
    // popups alone.
    if (id == UniIDs::Event4) {
        return;
    }

    PopupSystem::HideAll();
    if (id == UniIDs::SpeedHunterTicket) {
        PopupRechargeCard::Open({ERechargeType::SpeedHunter, RewardedAdsManager::RewardType::RechargeCurrency});
        return;
    }
    PopupInventory::Open();
}

}  // namespace vt
