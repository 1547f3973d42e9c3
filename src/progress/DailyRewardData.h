#pragma once

#include <cstdint>
#include <vector>

#include "game/amounts/UniAmount.h"

namespace vt {

/// What a view shows of one day or step of a login calendar.
struct DailyRewardData {
    int32_t Day = 0;        ///< from 0
    bool IsBadged = false;  ///< unlocked
    bool IsClaimed = false;
    std::vector<UniAmount> Rewards;
};

}  // namespace vt
