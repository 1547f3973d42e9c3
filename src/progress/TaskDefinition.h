#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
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

    /// Daily coins grow with the league in which the task was given. Every other reward is as configured.
    UniAmount GetReward(ETaskSeries series, MetaGame::League league) const;
    /// The navigation target of its type; empty for none.
    std::string_view GoToAction() const;
    std::string ToString() const;
};

using TaskDefinitions = std::vector<std::shared_ptr<TaskDefinition>>;

}  // namespace vt
