#pragma once

#include <cstdint>
#include <string>

#include "framework/settings/MetaGame.h"
#include "progress/TaskTypes.h"

namespace vt {

/// A task's progress in the earlier form, which only the migration reads.
struct TaskRecord {
    TASK Type{};
    int32_t MaxStep = 0;
    int64_t Expiration = 0;  ///< stored date of a daily list's reset
    MetaGame::League League = MetaGame::League::League1;
    int32_t Step = 0;
    bool Claimed = false;
    std::string DefID;
};

}  // namespace vt
