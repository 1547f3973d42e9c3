/*
 * Shows the seven-day calendar and the ten-day bar from one DailyRewards and collects the bar's
 * rewards. Assign fills the day items and calls SetSliders, which works out the stretch of each
 * step and draws it through MilestoneBar. OnCollect changes the calendar and the player, then
 * marks both as changed. OnPlusDay and OnMinusDay shift the stored dates and counts by a day and
 * redraw at once.
 */
#include "progress/screens/PopupDailyRewards.h"

#include <algorithm>
#include <string>

#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/ClaimedTypes.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "progress/DailyRewardData.h"
#include "progress/DailyRewards.h"
#include "progress/screens/DailyRewardItem.h"
#include "progress/screens/MilestoneBar.h"

namespace vt {

VT_CLASS(PopupDailyRewards, MPBehaviour, singleton, popup, TotalCount, CountDown, Rewards, RewardSliders,
         RewardMilestones, RewardLocks, RewardClaimed, RewardBadges, TransToFix, SeventhDay, Debugs, Items);
VT_METHODS(PopupDailyRewards, OnCollect, OnClose, OnPlusDay, OnMinusDay);

namespace {

constexpr int32_t kSteps = 5;
constexpr int32_t kDaysPerStep = 2;
constexpr int32_t kDaysPerPeriod = 10;

}  // namespace

// Other popups are hidden even when there is no player and nothing opens in their place.
void PopupDailyRewards::OpenPopup() {
    PopupSystem::HideAll();
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        ShowPopup<PopupDailyRewards>(DailyRewards::Get(*player));
    }
}

void PopupDailyRewards::Assign(std::shared_ptr<DailyRewards> calendar) {
    MPBehaviourOf::Assign(calendar);
    if (!calendar) {
        return;
    }
    popup.ShowDelegate = [this] {
        // The day rows size the grid, which sizes the card: it takes a pass for each.
        for (int pass = 0; pass < 3; ++pass) {
            Layout::RebuildNow(*TransToFix);
        }
    };

    CountDown->Assign(DateTime::FromBinary(calendar->NextUnlockDay), this);
    AssignSubArrayStatic(calendar->GetSixDays(), Items);
    SeventhDay->Assign(calendar->GetSeventhDay());
    SetSliders();
    for (const Ref<Node>& node : Debugs) {
        SetActiveIfNeeded(node, Game::isDebugBuild());
    }
}

// Reads the assigned calendar without a test, so one must be assigned; Assign returns before this
// call when it is null.
void PopupDailyRewards::SetSliders() {
    const std::shared_ptr<DailyRewards> calendar = AssignedTo();
    const int32_t period = DailyRewards::TenDaysWeek();
    const int32_t days = DailyRewards::TenDaysTotalDays();
    SetText(TotalCount, std::to_string(days));

    const auto& steps = calendar->GetTenDays();
    const MilestoneBar bar{Rewards, RewardSliders, RewardMilestones, RewardLocks, RewardClaimed, RewardBadges};
    // Neither the calendar's steps nor the view's parts may be overrun, so the shorter of the two
    // decides.
    const auto shown = std::min(steps.size(), bar.Steps());
    for (size_t i = 0; i < shown; ++i) {
        const DailyRewardData& step = *steps[i];
        // In period 2, step 3 starts at 10 * 2 + 2 * 3 = 26 and ends at 28, which is also the
        // number it shows. The total of days is the value for all steps; at 27 this one is half
        // full.
        const int32_t from = kDaysPerPeriod * period + kDaysPerStep * static_cast<int32_t>(i);
        // The three flags exclude one another: a claimed step is neither locked nor badged, a
        // badged one is open to collect, and a step with neither mark is locked. Only the first
        // reward is drawn, though collecting grants the whole list.
        bar.Show(i, {.from = static_cast<float>(from),
                     .to = static_cast<float>(from + kDaysPerStep),
                     .value = static_cast<float>(days),
                     .milestone = from + kDaysPerStep,
                     .reward = step.Rewards.empty() ? nullptr : &step.Rewards.front(),
                     .locked = !step.IsClaimed && !step.IsBadged,
                     .claimed = step.IsClaimed,
                     .badged = step.IsBadged && !step.IsClaimed});
    }
}

void PopupDailyRewards::OnCollect(int32_t idx) {
    const std::shared_ptr<DailyRewards> calendar = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!calendar || !player) {
        return;
    }
    const auto& steps = calendar->GetTenDays();
    // The index comes from outside, so it is held to the bar's five steps as well as to the steps
    // the calendar really has.
    if (idx < 0 || idx >= kSteps || idx >= std::ssize(steps)) {
        return;
    }

    const DailyRewardData& step = *steps[idx];
    // Tested before the badge, so a step that is both claimed and badged is reported as collected.
    if (step.IsClaimed) {
        ToastSystem::Show(Localization::EKey::ALREADYCOLLECTEDHUNT);
        return;
    }
    if (!step.IsBadged) {
        ToastSystem::Show(Localization::EKey::LOCKED);
        return;
    }

    // The bit is set whether or not the id can still be claimed, so a step already registered with
    // the player is marked here without paying twice. For idx 3 the bit is 8.
    calendar->ClaimedTenDays |= uint64_t{1} << idx;
    // The period is part of the id, so the same step can be claimed again in another period: step
    // 3 of period 2 is "2_3".
    const std::string id = std::to_string(calendar->LastTenDaysWeek) + "_" + std::to_string(idx);
    if (player->CanClaimID(ClaimedTypes::DailyRewardsTop, id)) {
        UniAmount::ExpandAndCollect(step.Rewards);
        player->AddActionCounter(1);
        // Registered along with the grant, so that CanClaimID has a record to refuse the same id
        // by.
        player->RegisterClaimedID(ClaimedTypes::DailyRewardsTop, id);
        ++calendar->TotalClaimedTenDays;
    }
    NotifyChange(calendar);
    NotifyChange(player);
}

void PopupDailyRewards::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupDailyRewards::OnPlusDay() {
    const std::shared_ptr<DailyRewards> calendar = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!calendar || !player) {
        return;
    }
    // Moves the next unlock a day closer, then lets the calendar's own Update work out what
    // follows.
    calendar->NextUnlockDay = DateTime::FromBinary(calendar->NextUnlockDay).AddDays(-1).ToBinary();
    calendar->Update(*player);
    // An earlier creation date makes the profile a day older.
    player->ProfileCreation = DateTime::FromBinary(player->ProfileCreation).AddDays(-1).ToBinary();
    NotifyChange(player);
    ReAssign();
}

void PopupDailyRewards::OnMinusDay() {
    const std::shared_ptr<DailyRewards> calendar = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!calendar || !player) {
        return;
    }
    // Takes back one unlocked day but not below 0. Unlike OnPlusDay, this leaves NextUnlockDay
    // alone and does not run Update.
    calendar->UnlockedDays = std::max(calendar->UnlockedDays - 1, 0);
    player->ProfileCreation = DateTime::FromBinary(player->ProfileCreation).AddDays(1).ToBinary();
    NotifyChange(player);
    ReAssign();
}

}  // namespace vt
