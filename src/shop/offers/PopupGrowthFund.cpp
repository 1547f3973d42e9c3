/*
 * Shows the steps of the growth fund for the bound player, sells its two paid tracks and collects
 * the rewards that are due. Assign binds the rows to the steps, puts the separator among them and
 * draws prices and totals; the show hook then scrolls to the separator, whose place Assign has
 * settled. Purchases go through Game::iap, while claims are kept as one bit mask per track in the
 * player's profile. Hiding clears the assignment, which ends a scroll still waiting for its frame.
 */
#include "shop/offers/PopupGrowthFund.h"

#include <cmath>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/controller/RemoteSwitches.h"
#include "game/profile/GamePlayer.h"
#include "lobby/TopBarUI.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "shop/GrowthFundSettings.h"
#include "shop/offers/GrowthFundStepItem.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

using enum Localization::EKey;

const GrowthFundSettings& Fund() {
    return *Game::settings().GrowthFundConfig;
}

void SetTopBarAbove(bool above) {
    Singleton<TopBarUI>::DoIfNotNull([&](TopBarUI& bar) { bar.SpecialCanvasMode(above); });
}

// Gives "-" while there is no store or the store has no product for this purchase.
std::string PriceOf(const SpecialDealIAP& iap) {
    const IAPImplementation::Product product = Game::iap ? Game::iap->GetProduct(iap) : nullptr;
    return product ? GetLocalizedPriceString(*product) : "-";
}

std::string TotalText(int64_t gems) {
    // The sum is 64 bits wide but the amount takes 32, so a larger sum is shown as INT32_MAX
    // instead of wrapping to a negative number.
    const auto amount =
        UniAmount::Currency(UniIDs::HardCurrency, static_cast<int32_t>(std::min<int64_t>(gems, INT32_MAX)));
    return Format(Game::localization->Get(GROWTHFUNDACTIVATE), amount.ToString());
}

// Does nothing for a track already owned, without a store, or while the store is still processing
// a purchase.
void Buy(const SpecialDealIAP& iap, bool owned) {
    if (owned || !Game::iap || Game::iap->IAPProcessing()) {
        return;
    }
    Game::iap->StartPurchase(Game::iap->GetProduct(iap), iap);
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

}  // namespace

VT_CLASS(PopupGrowthFund, MPBehaviour, singleton, popup, Level1BuyButton, Level1PriceText, Level1PurchasedText,
         Level1LoadingMask, Level1TotalValue, Level2BuyButton, Level2PriceText, Level2PurchasedText, Level2LoadingMask,
         Level2TotalValue, Separator, Scroll, AdditionalCanvases, items);
VT_METHODS(PopupGrowthFund, Leve1Buy, Level2Buy, OnCollectAll);

void PopupGrowthFund::OpenPopup() {
    if (Game::gamePlayer) {
        ShowPopup<PopupGrowthFund>(Game::gamePlayer);
    }
}

void PopupGrowthFund::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    if (!player) {
        return;
    }

    popup.ShowDelegate = [this] { ScrollToCurrent(); };
    popup.HideDelegate = [this] { HidePopupHandler(); };

    const auto& steps = Fund().Rewards;
    if (!steps.empty()) {
        // The flag goes on the shared settings entry, and before the rows are bound, so that the
        // first row can read it.
        steps.front()->IsFirst = true;
    }
    AssignSubArray(steps, items);
    // Rows take the places from 0 upwards, which moves a separator left by an earlier binding out
    // from between them. PlaceSeparator counts on this order.
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->GetNode().SetSiblingIndex(static_cast<int>(i));
    }
    PlaceSeparator(*player);
    ShowTracks(*player);
}

// The last step in the list at or below the player's highest league is the current one. With
// leagues 1, 3, 5 and 7 and a highest league of 5, current is 2 and the line goes after the third
// row. At league 7 current is 3, no step follows, and the line is hidden.
void PopupGrowthFund::PlaceSeparator(GamePlayer& player) {
    const auto& steps = Fund().Rewards;
    size_t current = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i]->League <= player.HighestLeague()) {
            current = i;
        }
    }

    Node& line = Separator->GetNode();
    const bool shown = current + 1 < steps.size() && current < items.size();
    line.SetActive(shown);
    if (shown) {
        line.SetSiblingIndex(items[current]->GetNode().SiblingIndex() + 1);
    }
}

void PopupGrowthFund::ShowTracks(const GamePlayer& player) const {
    // One flag covers the whole store, so a purchase of either track masks both.
    const bool processing = Game::iap && Game::iap->IAPProcessing();
    SetActiveIfNeeded(Level1LoadingMask, processing);
    SetActiveIfNeeded(Level2LoadingMask, processing);
    SetText(Level1PriceText, PriceOf(Fund().Level1IAP));
    SetText(Level2PriceText, PriceOf(Fund().Level2IAP));
    SetActiveIfNeeded(Level1BuyButton, !player.GFIAP_L1);
    SetActiveIfNeeded(Level1PurchasedText, player.GFIAP_L1);
    SetActiveIfNeeded(Level2BuyButton, !player.GFIAP_L2);
    SetActiveIfNeeded(Level2PurchasedText, player.GFIAP_L2);

    // The totals add the amounts whatever their kinds, and name them as gems.
    int64_t level1 = 0;
    int64_t level2 = 0;
    for (const auto& step : Fund().Rewards) {
        level1 += step->Level1.amount;
        level2 += step->Level2.amount;
    }
    SetText(Level1TotalValue, TotalText(level1));
    SetText(Level2TotalValue, TotalText(level2));
}

void PopupGrowthFund::ScrollToCurrent() {
    for (const Ref<Canvas>& canvas : AdditionalCanvases) {
        canvas->SetEnabled(true);
    }
    SetTopBarAbove(true);
    StartRoutine(ScrollRoutine(Ref<PopupGrowthFund>(*this)));
    Separator->SetEnabled(true);
}

Routine PopupGrowthFund::ScrollRoutine(Ref<PopupGrowthFund> self) {
    // The heights are read a frame later, once the layout has had time to size the rows. By then
    // the popup may be gone or unbound.
    co_await NextFrame();
    if (!self || !self->IsAssigned()) {
        co_return;
    }
    const Rect& content = *self->Scroll->content;
    const Rect& view = *content.GetNode().Parent()->Get<Rect>();
    const float contentHeight = content.Height();
    const float viewHeight = view.Height();
    if (contentHeight <= viewHeight) {
        self->Scroll->SetVerticalPosition(1);
        co_return;
    }
    const float separatorAt = std::abs(self->Separator->GetNode().Get<Rect>()->BoxIn(content.GetNode()).max.y -
                                       content.BoxIn(content.GetNode()).max.y);
    // With content 3000 high, a view of 1000 and the separator 1500 down, this gives 1 - 0.75 +
    // 0.33 = 0.58, which leaves the separator about 667 below the top of the view. A separator 300
    // down gives 1.18, clamped to 1, the top.
    const float position = 1 - separatorAt / (contentHeight - viewHeight) + viewHeight / contentHeight;
    self->Scroll->SetVerticalPosition(Clamp(position, 0.0f, 1.0f));
}

void PopupGrowthFund::HidePopupHandler() {
    SetTopBarAbove(false);
    Separator->SetEnabled(false);
    CleanAssignment();
}

void PopupGrowthFund::Leve1Buy() {
    if (const std::shared_ptr<GamePlayer> player = AssignedTo()) {
        Buy(Fund().Level1IAP, player->GFIAP_L1);
    }
}

void PopupGrowthFund::Level2Buy() {
    if (const std::shared_ptr<GamePlayer> player = AssignedTo()) {
        Buy(Fund().Level2IAP, player->GFIAP_L2);
    }
}

void PopupGrowthFund::OnCollectAll() {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (!RemoteSwitches::CollectAll || !player) {
        return;
    }

    std::vector<UniAmount> rewards;
    // `claimed` is the player's own mask, taken by reference, so a reward is listed and marked
    // together and a second press finds its bit set. League 3 uses bit 3 in the mask of each
    // track.
    const auto take = [&](uint64_t& claimed, int32_t bit, const UniAmount& reward) {
        if (!GamePlayer::IsBit(claimed, bit)) {
            rewards.push_back(reward);
            claimed = GamePlayer::SetBit(claimed, bit);
        }
    };
    for (const auto& step : Fund().Rewards) {
        if (step->League > player->HighestLeague()) {
            continue;
        }
        const auto bit = static_cast<int32_t>(step->League);
        if (player->GFIAP_L1) {
            take(player->GFClaimed_L1, bit, step->Level1);
        }
        if (player->GFIAP_L2) {
            take(player->GFClaimed_L2, bit, step->Level2);
        }
        // The free track needs no purchase, just the league.
        take(player->GFClaimed_L0, bit, step->Level0);
    }

    UniAmount::CollectAll(rewards);
    ReAssign();
    player->AddActionCounter(1);
    NotifyChange(player);
}

}  // namespace vt
