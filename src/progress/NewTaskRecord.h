#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/settings/MetaGame.h"
#include "progress/TaskTypes.h"

namespace vt {

struct TaskDefinition;

/// The player's progress on one task.
struct NewTaskRecord {
    MetaGame::League L = MetaGame::League::League1;  ///< the highest league when it was made, which scales daily coins
    int32_t S = 0;                                   ///< steps made; may exceed the target
    std::string ID;                                  ///< of its definition

    // Not stored: set when the record is bound to its definition.
    TASK Type = TASK::MAX;
    std::shared_ptr<TaskDefinition> ReferencedDefinition;
    ETaskSeries TaskSeries = ETaskSeries::None;
    int32_t Day = 0;  ///< of the quest, in the Week series
};

}  // namespace vt
