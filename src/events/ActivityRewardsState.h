#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// What the player has spent and claimed in one spending activity.
struct ActivityRewardsState {
    std::string ID;
    int64_t EndTime = 0;   ///< stored date
    float TotalSpent = 0;  ///< in the currency CCode
    uint64_t Claimed = 0;  ///< a bit per tier
    std::string CCode;     ///< ISO code; empty until the first purchase
};

}  // namespace vt
