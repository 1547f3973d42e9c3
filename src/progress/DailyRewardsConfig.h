#pragma once

#include <vector>

#include "game/amounts/UniAmountList.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// One set of login rewards: seven days, or the five steps of ten days.
class DailyRewardsConfig : public Asset {
public:
    bool IsInRepeat = false;  ///< part of the cycle that follows the opening sets
    std::vector<UniAmountList> DayConfigs;
};

}  // namespace vt
