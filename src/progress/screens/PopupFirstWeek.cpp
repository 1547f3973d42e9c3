/*
 * Runs the popup of daily task lists and the token ladder above them, for both the first week and
 * an event week. Assign prepares the tabs, picks a day when SelectedDay is -1 and leaves the lists
 * and the ladder to ShowDays and SetSliders. BlockedUI is the shared hold: while it is set, Assign
 * stops before drawing, so the count started by FlyTokens is not overwritten by the final total.
 * The hold ends with the animation, a tab choice, BlockUI or the closing of the popup.
 */
#include "progress/screens/PopupFirstWeek.h"

#include <algorithm>
#include <cmath>

#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/SinkEffect.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/UIAnim.h"
#include "lobby/toolkit/UIAnimSettings.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"
#include "progress/QuestSettings.h"
#include "progress/TaskSettings.h"
#include "progress/Tasks.h"
#include "progress/screens/TaskItemUI.h"
#include "progress/screens/TaskTabItem.h"

namespace vt {

VT_CLASS(PopupFirstWeek, MPBehaviour, singleton, popup, Countdown, Scroll, TokenTarget, TokenText, Sliders,
         RewardMilestones, Rewards, RewardLocks, RewardClaimed, RewardBadges, DebugObjects, DebugText);
VT_METHODS(PopupFirstWeek, CollectReward, OnClose, DebugDayUP, DebugDayDOWN);
VT_CLASS(PopupFirstWeek_Event, PopupFirstWeek, eventSingleton);

namespace {

constexpr float kSecondsBeforeCount = 0.75f;
constexpr float kTokenIconsPerUnit = 2;
constexpr float kTokenIconExponent = 0.3f;
constexpr int32_t kMostTokenIcons = 15;

// The result is dereferenced directly, so the player must have a current quest.
const QuestSettings& QuestOf(const GamePlayer& player) {
    return *TaskSettings::Current().GetCurrentQuestSettings(player);
}

// Labels count from 1 while the day indexes used elsewhere here count from 0: three days of tasks
// give "1", "2" and "3" for days 0 to 2.
std::vector<std::string> DayLabels(const GamePlayer& player) {
    std::vector<std::string> labels;
    for (size_t day = 1; day <= QuestOf(player).Tasks.size(); ++day) {
        labels.push_back(std::to_string(day));
    }
    return labels;
}

}  // namespace

void PopupFirstWeek::OpenForPlayer() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return;
    }
    const Ref<QuestSettings> eventWeek = TaskSettings::Current().EventWeekSettings;
    // The event popup needs all three: an event named in the profile, event settings, and the same
    // event in both. In other cases the plain first-week popup opens.
    if (!player->FWMetaEvent.empty() && eventWeek && eventWeek->MetaEvent == player->FWMetaEvent) {
        ShowPopup<PopupFirstWeek_Event>(player);
    } else {
        ShowPopup<PopupFirstWeek>(player);
    }
}

void PopupFirstWeek::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    // Both delegates are set before the early return below, so they are in place even when there
    // is no player or the drawing is held.
    popup.ShowDelegate = [this] {
        Scroll->Stop();
        Scroll->SetVerticalPosition(1);
    };
    popup.HideDelegate = [this] { OnHidden(); };
    for (const Ref<Node>& node : DebugObjects) {
        SetActiveIfNeeded(node, Game::isDebugBuild());
    }
    if (!player || BlockedUI) {
        return;
    }

    // The tabs come first because SelectTab and ShowDays both walk them.
    AssignSubArray(DayLabels(*player), tabs);
    const int32_t currentDay = TaskSettings::GetFWDay(player);
    if (DebugText) {
        const double age = (GamePlayer::Now() - DateTime::FromBinary(player->ProfileCreation)).TotalDays();
        SetText(DebugText, std::to_string(static_cast<int64_t>(age)));
    }
    Countdown->Assign(TaskSettings::GetFWEndtime(player), this);

    // A day already chosen survives redraws; -1 stands for none and is put back by OnHidden.
    if (SelectedDay < 0) {
        SelectTab(FirstDayToShow(player, currentDay));
    }

    if (player->NewTasksFirstWeek.empty()) {
        // The quest's lists come with the lobby's update; make them now, and draw what it made.
        if (TaskSettings::UpdateAll(player)) {
            ReAssign();
        }
        return;
    }
    ShowDays(player, currentDay);
}

// Takes the earliest day with a badge, or else the current day. With currentDay 3, a badge on day
// 1 gives 1 and no badge gives 3. When the current day lies past the quest, the last day is taken,
// and 0 if the quest has no days.
int32_t PopupFirstWeek::FirstDayToShow(const std::shared_ptr<GamePlayer>& player, int32_t currentDay) const {
    const auto days = static_cast<int32_t>(QuestOf(*player).Tasks.size());
    for (int32_t day = 0; day < days; ++day) {
        if (TaskSettings::FWHasBadge(player, day) || day >= currentDay) {
            return day;
        }
    }
    return std::max(days - 1, 0);
}

void PopupFirstWeek::ShowDays(const std::shared_ptr<GamePlayer>& player, int32_t currentDay) {
    // Needs at least one list: with none the upper bound would be -1, below the lower one, which
    // std::clamp does not allow. Assign returns earlier in that case.
    SelectedDay = std::clamp(SelectedDay, 0, static_cast<int32_t>(player->NewTasksFirstWeek.size()) - 1);
    for (int32_t day = 0; day < std::ssize(tabs); ++day) {
        // A day still to come shows no badge, even if it has one, and its tab is disabled.
        SetActiveIfNeeded(tabs[day]->Badge, day <= currentDay && TaskSettings::FWHasBadge(player, day));
        tabs[day]->SetEnabled(day <= currentDay);
        tabs[day]->Idx = day;
        tabs[day]->Select(day == SelectedDay);
    }

    // Read after the clamp, which keeps SelectedDay inside the lists even if there are fewer of
    // them than tabs.
    const std::shared_ptr<Tasks> list = player->NewTasksFirstWeek[SelectedDay];
    AssignSubArray(list->NewGetFoldedRecords(*player, ETaskSeries::Week, SelectedDay), items);
    SetText(TokenText, std::to_string(player->FWTokens));
    SetSliders();
}

// Marks the tab and remembers the day, but does not draw that day's tasks; ShowDays does so from
// SelectedDay.
void PopupFirstWeek::SelectTab(int32_t day) {
    for (int32_t i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->Idx = i;
        tabs[i]->Select(i == day);
    }
    // Choosing a tab lifts the hold, so the next Assign draws even if tokens are still flying.
    BlockedUI = false;
    SelectedDay = day;
    Scroll->Stop();
    Scroll->SetVerticalPosition(1);
}

void PopupFirstWeek::SetSliders() {
    const GamePlayer& player = *AssignedTo();
    const auto& tiers = QuestOf(player).Tiers;
    const auto shown = std::min({tiers.size(), Sliders.size(), RewardMilestones.size(), Rewards.size(),
                                 RewardLocks.size(), RewardClaimed.size(), RewardBadges.size()});
    int32_t previous = 0;
    for (size_t i = 0; i < shown; ++i) {
        const FWTierDefinition& tier = *tiers[i];
        Sliders[i]->SetMin(static_cast<float>(previous));
        // Each bar runs from the previous requirement to its own: requirements of 10 and 25 give 0
        // to 10 and 10 to 25. Should two be equal, say 25 and 25, the second ends at 26, so that
        // its range is not empty.
        Sliders[i]->SetMax(static_cast<float>(std::max(tier.Requirement, previous + 1)));
        Sliders[i]->SetValue(static_cast<float>(player.FWTokens));
        previous = tier.Requirement;

        SetText(RewardMilestones[i], std::to_string(tier.Requirement));
        Rewards[i]->Assign(tier.Reward);
        const bool reached = player.FWTokens >= tier.Requirement;
        // FWClaimed keeps one bit a tier, numbered as in the tier list, so changing the order of
        // the tiers would change which ones count as claimed.
        const bool claimed = GamePlayer::IsBit(player.FWClaimed, static_cast<int32_t>(i));
        SetActiveIfNeeded(RewardLocks[i], !reached);
        SetActiveIfNeeded(RewardClaimed[i], claimed);
        SetActiveIfNeeded(RewardBadges[i], reached && !claimed);
    }
    // A ladder has room for more rungs than a quest may use; each rung is the parent of its bar.
    for (size_t i = 0; i < Sliders.size(); ++i) {
        if (const Ref<Node> rung = Sliders[i]->GetNode().Parent()) {
            SetActiveIfNeeded(rung, i < shown);
        }
    }
}

// Moves the bars forward only: a bar already past the running count keeps its value.
void PopupFirstWeek::SetSlidersProgress(float tokens) const {
    for (const Ref<Slider>& slider : Sliders) {
        slider->SetValue(std::max(slider->Value(), tokens));
    }
}

// Checks the index and leaves the decision to ClaimFWTier; this method only explains a refusal. A
// granted claim shows no toast here.
void PopupFirstWeek::CollectReward(int32_t tier) {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (!player || tier < 0 || tier >= std::ssize(QuestOf(*player).Tiers)) {
        return;
    }
    switch (TaskSettings::ClaimFWTier(*player, tier)) {
        case TaskSettings::TierClaim::TooFewTokens:
            ToastSystem::Show(Game::localization->Get(QuestOf(*player).NotFinishedToast));
            break;
        case TaskSettings::TierClaim::AlreadyClaimed:
            ToastSystem::Show(Localization::EKey::ALREADYCOLLECTEDHUNT);
            break;
        case TaskSettings::TierClaim::Granted:
            break;
    }
}

// Call it after the tokens have been added, since the starting number is worked back from the new
// total. With 40 tokens now and an amount of 10, the text and the bars count from 30 to 40.
void PopupFirstWeek::FlyTokens(Ref<Node> source, int32_t amount) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return;
    }
    // Set before the animation starts, so that a redraw on the way does not show the final total
    // early.
    BlockedUI = true;
    const int64_t before = player->FWTokens - static_cast<int64_t>(amount);
    SetText(TokenText, LHelp::FormatCurrency(before));

    const Ref<PopupFirstWeek> self = this;
    const Ref<SinkEffect> target = TokenTarget;
    UIAnim()
        .Block(UIAnim::BlockingType::THToken)
        .Action([source, target, amount](UIAnim&) {
            Audio::Play("Ring");
            // The source may be gone when the action runs, which then plays the sound without
            // icons or a burst.
            for (int i = 0; source && i < TokenIconCount(amount); ++i) {
                UIAnim().FlyItem(source, target, UIAnim::Config().FWTokenAnim);
            }
            if (source) {
                ToastSystem::PlayEffect("SCExplosion", source->Position());
            }
        })
        .Delay(kSecondsBeforeCount)
        .MethodAndText(
            [self](int64_t tokens) {
                // The popup may be gone while the count still runs, so it is tested on each call.
                if (self) {
                    self->SetSlidersProgress(static_cast<float>(tokens));
                }
            },
            TokenText, "{0}", before, player->FWTokens)
        .UnBlock(UIAnim::BlockingType::THToken)
        .PunchScale(TokenText)
        .Action([self](UIAnim&) {
            if (self) {
                // Cleared before the notice, since an Assign that still found the hold would
                // return without drawing.
                self->BlockedUI = false;
                NotifyChange(Game::gamePlayer);
            }
        });
}

int32_t PopupFirstWeek::TokenIconCount(int32_t amount) {
    // Grows much more slowly than the amount: 1 token gives 2 icons, 10 give 4, and 1000 would
    // give 16 but stop at 15. An amount of 0 is raised to 1.
    const float icons = kTokenIconsPerUnit * std::pow(static_cast<float>(amount), kTokenIconExponent);
    // A negative amount makes std::pow return NaN, which must not reach the rounding; one icon is
    // used instead.
    return std::isfinite(icons) ? std::clamp(RoundToInt(icons), 1, kMostTokenIcons) : 1;
}

void PopupFirstWeek::BlockUI(bool blocked) {
    BlockedUI = blocked;
    // Lifting the hold redraws at once, to catch up on what Assign skipped meanwhile.
    if (!blocked) {
        ReAssign();
    }
}

void PopupFirstWeek::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupFirstWeek::OnHidden() {
    // A claim's or a flight's hold ends with its animation, which closing the popup may cut short.
    BlockedUI = false;
    // Makes the next Assign choose a day afresh instead of returning to the one last viewed.
    SelectedDay = -1;
    Unassign();
}

}  // namespace vt
