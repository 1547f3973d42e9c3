#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"
#include "progress/DailyRewardData.h"

namespace vt {

class DailyRewardsConfig;

/// The player's place in the seven-day and the ten-day login calendars.
struct DailyRewards {
    int32_t Week = 0;              ///< index of the seven-day set in use
    int32_t UnlockedDays = 0;      ///< may exceed 7
    uint64_t ClaimedDays = 0;      ///< a bit per day
    int64_t NextUnlockDay = 0;     ///< stored date
    int32_t TotalClaimedDays = 0;  ///< also the id of the next claim
    uint64_t ClaimedTenDays = 0;   ///< a bit per step of the period LastTenDaysWeek
    int32_t LastTenDaysWeek = 0;
    int32_t TotalClaimedTenDays = 0;

    // Not stored: the configured sets, split by whether they take part in the repeating cycle.
    std::vector<Ref<DailyRewardsConfig>> NonRepeatingDaily;
    std::vector<Ref<DailyRewardsConfig>> RepeatingDaily;
    std::vector<Ref<DailyRewardsConfig>> NonRepeatingTenDays;
    std::vector<Ref<DailyRewardsConfig>> RepeatingTenDays;

    // Not stored: what the views are bound to, refilled on each query.
    std::vector<std::shared_ptr<DailyRewardData>> FirstDaysData;
    std::shared_ptr<DailyRewardData> LastDayData;
    std::vector<std::shared_ptr<DailyRewardData>> TenDaysData;

    DailyRewards();
};

}  // namespace vt
