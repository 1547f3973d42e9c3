/*
 * Works out which login rewards a player may collect from two calendars that advance differently.
 * The seven days open through Update, at most one per call, while the ten-day steps open by the
 * age of the current profile alone. Claims are kept as bits, so both the badge and the view data
 * come from comparing what is open with what is claimed. Update has to run before either is read,
 * because it clears the step bits when a new period begins.
 */
#include "progress/DailyRewards.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "progress/DailyRewardsConfig.h"

namespace vt {

VT_RECORD(DailyRewards, Week, UnlockedDays, ClaimedDays, NextUnlockDay, TotalClaimedDays, ClaimedTenDays,
          LastTenDaysWeek, TotalClaimedTenDays);

namespace {

constexpr int32_t kWeekDays = 7;
constexpr int32_t kFirstDayCount = kWeekDays - 1;
constexpr int32_t kPeriodDays = 10;
constexpr int32_t kDaysPerStep = 2;
constexpr int32_t kTenDayStepCount = kPeriodDays / kDaysPerStep;

// The vector starts with null pointers, so each slot is given an object of its own. The getters
// later write into these objects and do not replace them, which keeps what the views are bound to.
std::vector<std::shared_ptr<DailyRewardData>> MakeViewData(size_t count) {
    std::vector<std::shared_ptr<DailyRewardData>> days(count);
    for (auto& day : days) {
        day = std::make_shared<DailyRewardData>();
    }
    return days;
}

/// Each set has its turn once, and then those that repeat go round.
Ref<DailyRewardsConfig> ChooseSet(const std::vector<Ref<DailyRewardsConfig>>& sets, size_t turn) {
    if (turn < sets.size()) {
        return sets[turn];
    }

    std::vector<Ref<DailyRewardsConfig>> repeating = sets;
    std::erase_if(repeating, [](const auto& set) { return !set->IsInRepeat; });
    // With three sets of which two repeat, turn 5 gives (5 - 3) % 2 = 0, the first repeating set.
    // When none repeats, the divisor of 1 avoids a division by zero and at(0) throws.
    return repeating.at((turn - sets.size()) % std::max<size_t>(repeating.size(), 1));
}

// A step opens once both of its days have begun. On day 1 the remainder is 0 and nothing is open,
// on day 2 it is 1 and step 0 opens, and on day 10 it is 9 and step 4 opens. Day 11 gives 0 again,
// which closes them all. Without a player the remainder is -1, so no step is open.
bool IsStepOpen(int32_t step) {
    return step * kDaysPerStep < (DailyRewards::TenDaysTotalDays() - 1) % kPeriodDays;
}

}  // namespace

DailyRewards::DailyRewards()
    : FirstDaysData(MakeViewData(kFirstDayCount)),
      LastDayData(std::make_shared<DailyRewardData>()),
      TenDaysData(MakeViewData(kTenDayStepCount)) {}

std::shared_ptr<DailyRewards> DailyRewards::Get(const GamePlayer& player) {
    return player.DailyRewards;
}

bool DailyRewards::Update(const GamePlayer& player) {
    const DateTime now = GamePlayer::Now();
    // Days turn over at the time of day at which the profile was made, not at midnight.
    const DateTime todays = now.Midnight() + DateTime::FromBinary(player.ProfileCreation).TimeOfDay();

    // The very first unlock may name a moment that has passed, which gives a newcomer two days.
    const bool isFirst = NextUnlockDay == 0;
    const bool isDayDue = isFirst || now > DateTime::FromBinary(NextUnlockDay);
    if (isDayDue) {
        // For a profile made at 15:00, an update at 20:00 sets the next unlock to 15:00 tomorrow,
        // while one at 9:00 sets it to 15:00 today, so a second day can open on the same date.
        NextUnlockDay = (!isFirst && now > todays ? todays.AddDays(1) : todays).ToBinary();
        ++UnlockedDays;
    }

    // The step bits are reused in each period, so they must be cleared when the period changes, or
    // old claims would count for the new steps.
    const bool isNewPeriod = LastTenDaysWeek != TenDaysWeek();
    if (isNewPeriod) {
        LastTenDaysWeek = TenDaysWeek();
        ClaimedTenDays = 0;
    }

    NextWeek();
    return isDayDue || isNewPeriod;
}

void DailyRewards::NextWeek() {
    constexpr uint64_t kAllDays = (1U << kWeekDays) - 1;

    // The mask is 127, the low seven bits, so bits above the seventh day do not matter.
    if ((ClaimedDays & kAllDays) == kAllDays) {
        UnlockedDays = 0;
        ClaimedDays = 0;
    }
}

bool DailyRewards::IsBadged() const {
    for (int32_t day = 0; day < kWeekDays; ++day) {
        if (IsDayWaiting(day)) {
            return true;
        }
    }
    // This ends by itself: the remainder is at most 9, so step 5 is never open.
    for (int32_t step = 0; IsStepOpen(step); ++step) {
        if (!GamePlayer::IsBit(ClaimedTenDays, step)) {
            return true;
        }
    }
    return false;
}

int32_t DailyRewards::TenDaysTotalDays() {
    if (!Game::gamePlayer) {
        return 0;
    }

    const TimeSpan age = GamePlayer::Now() - DateTime::FromBinary(Game::gamePlayer->ProfileCreation);
    // A clock that stands before the profile's creation still counts as day 1.
    return std::max(0, age.Days()) + 1;
}

int32_t DailyRewards::TenDaysWeek() {
    // Days 1 to 10 give period 0 and day 11 gives period 1. Without a player, -1 / 10 truncates to
    // 0.
    return (TenDaysTotalDays() - 1) / kPeriodDays;
}

Ref<DailyRewardsConfig> DailyRewards::GetDailyConfig() const {
    return ChooseSet(Game::settings().DailyRewards, Week);
}

Ref<DailyRewardsConfig> DailyRewards::GetTenDaysConfig() {
    return ChooseSet(Game::settings().TenDayRewards, TenDaysWeek());
}

const std::vector<std::shared_ptr<DailyRewardData>>& DailyRewards::GetSixDays() {
    for (int32_t day = 0; day < kFirstDayCount; ++day) {
        *FirstDaysData[day] = DescribeDay(day, GetDailyConfig()->DayConfigs.at(day));
    }
    return FirstDaysData;
}

const std::shared_ptr<DailyRewardData>& DailyRewards::GetSeventhDay() {
    *LastDayData = DescribeDay(kWeekDays - 1, GetDailyConfig()->DayConfigs.back());
    return LastDayData;
}

const std::vector<std::shared_ptr<DailyRewardData>>& DailyRewards::GetTenDays() {
    for (int32_t step = 0; step < kTenDayStepCount; ++step) {
        *TenDaysData[step] = {.Day = step,
                              .IsBadged = IsStepOpen(step),
                              .IsClaimed = GamePlayer::IsBit(ClaimedTenDays, step),
                              .Rewards = GetTenDaysConfig()->DayConfigs.at(step).Items};
    }
    return TenDaysData;
}

bool DailyRewards::IsDayWaiting(int32_t day) const {
    // Days count from 0, so one unlocked day makes only day 0 wait.
    return day < UnlockedDays && !GamePlayer::IsBit(ClaimedDays, day);
}

DailyRewardData DailyRewards::DescribeDay(int32_t day, const UniAmountList& rewards) const {
    return {.Day = day,
            .IsBadged = IsDayWaiting(day),
            .IsClaimed = GamePlayer::IsBit(ClaimedDays, day),
            .Rewards = rewards.Items};
}

}  // namespace vt
