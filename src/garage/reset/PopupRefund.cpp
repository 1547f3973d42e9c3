/*
 * Shows a card beside what a reset would make of it, and carries the reset out when the player
 * pays one refund token. OpenPopup assigns the card and shows the popup; Assign works out the
 * amounts to give back and keeps them in refundAmounts; Refund later pays out that stored list, so
 * the player gets what was on screen. The amounts depend on the card's level, upgrade and rank, so
 * they have to be worked out before Refund sets those back.
 */
#include "garage/reset/PopupRefund.h"

#include "car/stats/CarConfig.h"
#include "framework/activitylog/CJLHHelper.h"
#include "framework/component/MPBehaviour.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniAmountList.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/UpgradeConfig.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/preview/CarView3D.h"
#include "garage/tiles/OwnedCardItem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Method.h"

namespace vt {
namespace {

/// The letter of a reset in the activity log.
constexpr char kResetMark = '@';

}  // namespace

VT_CLASS(PopupRefund, MPBehaviour, BeforeCard, AfterCard, Price, singleton, popup);
VT_METHODS(PopupRefund, Refund);

void PopupRefund::OpenPopup(std::shared_ptr<Card> card) {
    Singleton<PopupRefund>::DoIfNotNull([&](PopupRefund& refund) {
        refund.Assign(card);
        refund.popup.Show();
    });
}

UniAmount PopupRefund::TokenPrice() {
    return UniAmount::Currency(UniIDs::RefundToken, 1);
}

// Adds up three sources: level-up costs, upgrade costs from 0 to the card's upgrade, and the
// blueprints behind its rank. Merge then joins amounts of the same kind, so the caller gets one
// total for each.
std::vector<UniAmount> PopupRefund::RefundFor(const Card& card) {
    const UpgradeConfig& upgrades = *Game::settings().UpgradeConfig;
    const MetaGame::Type type = card.GetCardType();

    std::vector<UniAmount> refund;
    // Entry level - 1 holds the step from level to level + 1, so a card at level 4 gets back
    // entries 0, 1 and 2, and a card at level 1 gets none. The second bound stops at the table's
    // end when the card's level lies beyond it.
    for (int32_t level = 1; level < card.level && level <= std::ssize(upgrades.LevelUpCosts); ++level) {
        const std::vector<UniAmount> paid = upgrades.LevelUpCosts[level - 1].GetExapndedByType(type).Items;
        refund.insert(refund.end(), paid.begin(), paid.end());
    }
    const std::vector<UniAmount> upgraded =
        UpgradeConfig::GetUpgradeCostFromUpTo(card, 0, card.upgrade).GetExapndedByType(type).Items;
    refund.insert(refund.end(), upgraded.begin(), upgraded.end());

    const int32_t blueprints =
        UpgradeConfig::GetTotalBlueprints(*CarConfig::GetCardSafe(card.type), card.GetBaseRarity(), card.rank);
    if (blueprints > 0) {
        refund.push_back(UniAmount::Make(UniAmount::Type::BLUEPRINT, EnumName(card.type), blueprints));
    }
    return UniAmount::Merge(refund);
}

void PopupRefund::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);
    BeforeCard->Assign(card);
    // A fresh card of the same type stands for the result; it is only for display and is not put
    // in the profile.
    AfterCard->Assign(std::make_shared<Card>(card->type));
    Price->Assign(TokenPrice());

    refundAmounts = RefundFor(*card);
    AssignSubArray(refundAmounts, Items);

    // The delegate can run after the popup object is gone, so it holds a Ref and tests it before
    // touching the assignment. The car view is redrawn either way.
    popup.HideDelegate = [self = Ref<PopupRefund>(this)] {
        if (self) {
            self->CleanAssignment();
        }
        Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) { view.ReAssign(); });
    };
}

void PopupRefund::Refund() {
    const std::shared_ptr<Card> card = AssignedTo();
    if (!card || !Game::gamePlayer) {
        return;
    }
    const UniAmount price = TokenPrice();
    // Spend(false) only asks whether the token can be paid. The payment is the plain Spend()
    // below, so a player who is short keeps the popup open and loses nothing.
    if (!price.Spend(false)) {
        price.NotEnoughToast();
        return;
    }

    // Copied before HideAll, because hiding runs the delegate that cleans this popup's assignment.
    const std::vector<UniAmount> refund = refundAmounts;
    PopupSystem::HideAll();
    price.Spend();

    GamePlayer& player = *Game::gamePlayer;
    if (const std::shared_ptr<Card> owned = player.GetOwnedCard(card->type)) {
        owned->level = 1;
        owned->upgrade = 0;
        owned->rank = owned->GetBaseRarity();
    }
    CJLHHelper::Log(player, kResetMark);
    UniAmount::ExpandAndCollect(refund);
    // Listeners are told after both the reset and the payout, so they redraw from the final state.
    NotifyChange(Game::gamePlayer);

    Singleton<PopupCardDetails>::DoIfNotNull([](PopupCardDetails& details) {
        details.ClearRankupPreview();
        details.ReAssign();
    });
}

}  // namespace vt
