#include "progress/DailyRewards.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(DailyRewards, Week, UnlockedDays, ClaimedDays, NextUnlockDay, TotalClaimedDays, ClaimedTenDays,
          LastTenDaysWeek, TotalClaimedTenDays);

namespace {

constexpr size_t kFirstDayCount = 6;
constexpr size_t kTenDayStepCount = 5;

std::vector<std::shared_ptr<DailyRewardData>> MakeViewData(size_t count) {
    std::vector<std::shared_ptr<DailyRewardData>> days(count);
    for (auto& day : days) {
        day = std::make_shared<DailyRewardData>();
    }
    return days;
}

}  // namespace

DailyRewards::DailyRewards()
    : FirstDaysData(MakeViewData(kFirstDayCount)),
      LastDayData(std::make_shared<DailyRewardData>()),
      TenDaysData(MakeViewData(kTenDayStepCount)) {}

}  // namespace vt
