/*
 * Draws one tier of a spending activity and handles its two buttons. Assign fills in the rewards,
 * the price and one of three states: claimed, claimable or still to go. Claim checks the tier
 * again, pays out, records the claim in the shared state and has the open popups redraw, while
 * GoTo leads to the gem packs in the shop. `RelatedState` is read without a null check, so the
 * tier must be linked before it is assigned.
 */
#include "events/ActivityTierItem.h"

#include "events/ActivityRewardsSettings.h"
#include "events/ActivityRewardsState.h"
#include "events/PopupActivityRewards.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"
#include "shop/page/ShopUI.h"

namespace vt {

VT_CLASS(ActivityTierItem, MPBehaviour, SingleReward, RewardUIs, PriceText, ClaimedObject, ClaimButton, GoToButton,
         ToGoText);
VT_METHODS(ActivityTierItem, Claim, GoTo);

void ActivityTierItem::Assign(std::shared_ptr<ActivityTier> tier) {
    // The pointer is copied, not moved, because the lines below still use it.
    MPBehaviourOf::Assign(tier);
    ShowRewards(*tier);
    SetText(PriceText,
            PopupActivityRewards::FormatCurrency(tier->GetRequirement()) + " " + PopupActivityRewards::CurrencyCode());
    ShowState(*tier);
}

// A lone reward goes to `SingleReward` and empties the row; otherwise the row is filled from the
// left. With 3 rewards and 5 slots, slots 0 to 2 are shown and 3 and 4 hidden. Slots are switched
// off explicitly because an item can be assigned again with fewer rewards.
void ActivityTierItem::ShowRewards(const ActivityTier& tier) const {
    const std::vector<UniAmount>& rewards = tier.GetRewards(*Game::gamePlayer);
    const bool isSingle = rewards.size() == 1;
    SetActiveIfNeeded(SingleReward->GetNode(), isSingle);
    if (isSingle) {
        SingleReward->Assign(rewards.front());
    }
    for (size_t i = 0; i < RewardUIs.size(); ++i) {
        const bool shown = !isSingle && i < rewards.size();
        SetActiveIfNeeded(RewardUIs[i]->GetNode(), shown);
        if (shown) {
            RewardUIs[i]->Assign(rewards[i]);
        }
    }
}

void ActivityTierItem::ShowState(const ActivityTier& tier) const {
    const ActivityRewardsState& state = *tier.RelatedState;
    const float requirement = tier.GetRequirement();
    const bool claimed = GamePlayer::IsBit(state.Claimed, tier.RelatedIdx);
    // Being claimed outranks being reached, so exactly one of the three states is shown.
    const bool reached = !claimed && state.TotalSpent >= requirement;

    SetActiveIfNeeded(ClaimedObject, claimed);
    SetActiveIfNeeded(ClaimButton, reached);
    SetActiveIfNeeded(GoToButton, !claimed && !reached);
    SetActiveIfNeeded(ToGoText->GetNode(), !claimed && !reached);
    // Only here is the difference above zero: a requirement of 20 with 12.5 spent leaves 7.5 to
    // go.
    if (!claimed && !reached) {
        SetText(ToGoText, Format(Game::localization->Get(Localization::EKey::ACTIVITYREWARDSTOGO),
                                 PopupActivityRewards::FormatCurrency(requirement - state.TotalSpent),
                                 PopupActivityRewards::CurrencyCode()));
    }
}

void ActivityTierItem::Claim() {
    const std::shared_ptr<ActivityTier> tier = AssignedTo();
    ActivityRewardsState& state = *tier->RelatedState;
    // The tier is tested again at the press instead of relying on the button's visibility, since
    // the state may have changed after it was drawn.
    if (state.TotalSpent < tier->GetRequirement()) {
        ToastSystem::Show(Localization::EKey::LOCKED);
        return;
    }
    if (GamePlayer::IsBit(state.Claimed, tier->RelatedIdx)) {
        Console::Error("Already claimed.");
        return;
    }

    UniAmount::ExpandAndCollect(tier->GetRewards(*Game::gamePlayer));
    // The bit has to be set before the notification and the redraw, which would otherwise still
    // show the tier as claimable. For index 2, claims of binary 001 become 101.
    state.Claimed = GamePlayer::SetBit(state.Claimed, tier->RelatedIdx);
    NotifyChange(Game::gamePlayer);
    // The activity may be open in either of two popups, depending on whether it runs by the
    // schedule, so both are tried and an absent one is skipped.
    Singleton<PopupActivityRewards>::DoIfNotNull([](PopupActivityRewards& popup) { popup.ReAssign(); });
    Singleton<PopupActivityRewards_Event>::DoIfNotNull([](PopupActivityRewards_Event& popup) { popup.ReAssign(); });
}

// Clears the popups first, then moves the main swiper to the shop page, and last scrolls within
// that page if the shop exists.
void ActivityTierItem::GoTo() {
    PopupSystem::HideAll();
    HSnapSwiping::DoOnMain([](HSnapSwiping& swiper) { swiper.ScrollTo("ShopPage"); });
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToHC(); });
}

}  // namespace vt
