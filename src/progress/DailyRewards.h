#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"
#include "progress/DailyRewardData.h"

namespace vt {

class DailyRewardsConfig;
class GamePlayer;
struct UniAmountList;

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

    // Not stored: what the views are bound to, refilled on each query.
    std::vector<std::shared_ptr<DailyRewardData>> FirstDaysData;
    std::shared_ptr<DailyRewardData> LastDayData;
    std::vector<std::shared_ptr<DailyRewardData>> TenDaysData;

    DailyRewards();

    static std::shared_ptr<DailyRewards> Get(const GamePlayer& player);

    /// Unlocks a day if one is due, however many have passed, and follows the ten-day period. True when it did either.
    bool Update(const GamePlayer& player);
    /// Starts the seven days again once all are claimed.
    void NextWeek();
    /// Whether a day or a step waits to be claimed.
    bool IsBadged() const;

    /// Which day of its life the current profile is in, from 1.
    static int32_t TenDaysTotalDays();
    /// The ten-day period, from 0.
    static int32_t TenDaysWeek();

    Ref<DailyRewardsConfig> GetDailyConfig() const;
    static Ref<DailyRewardsConfig> GetTenDaysConfig();

    const std::vector<std::shared_ptr<DailyRewardData>>& GetSixDays();
    const std::shared_ptr<DailyRewardData>& GetSeventhDay();
    const std::vector<std::shared_ptr<DailyRewardData>>& GetTenDays();

private:
    bool IsDayWaiting(int32_t day) const;
    DailyRewardData DescribeDay(int32_t day, const UniAmountList& rewards) const;
};

}  // namespace vt
