#pragma once

#include <cstdint>
#include <string>

#include "game/amounts/UniAmount.h"
#include "progress/TaskTypes.h"

namespace vt {

/// One task: what it counts, how far, and what it pays.
struct TaskDefinition {
    std::string ID;  ///< unique within its list; the player's records refer to it
    TASK Type = TASK::COMPLETEALLDAILY;
    int32_t Steps = 0;
    UniAmount Reward;
    int32_t RewardToken = 0;  ///< quest tokens that come with the reward
};

}  // namespace vt
