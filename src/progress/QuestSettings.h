#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"
#include "progress/TaskDefinition.h"

namespace vt {

/// The tasks that one day of a quest opens.
struct TaskDayDefinition {
    std::vector<std::shared_ptr<TaskDefinition>> Tasks;
};

/// One rung of a quest's token ladder.
struct FWTierDefinition {
    int32_t Requirement = 0;  ///< tokens
    UniAmount Reward;
};

/// A quest of several days, whose tasks earn tokens towards a ladder of rewards.
class QuestSettings : public Asset {
public:
    std::string MetaEvent;                                 ///< the event whose week the quest follows
    std::string NotFinishedToast;                          ///< the text key for a claim with too few tokens
    std::vector<TaskDayDefinition> Tasks;                  ///< by day
    std::vector<std::shared_ptr<FWTierDefinition>> Tiers;  ///< lowest first
};

}  // namespace vt
