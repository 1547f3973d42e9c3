#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progress/NewTaskRecord.h"
#include "progress/TaskRecord.h"

namespace vt {

/// One of the player's task lists.
struct Tasks {
    std::vector<TaskRecord> Records;                ///< the earlier form
    std::vector<std::string> C;                     ///< claimed definition ids, in claim order
    std::vector<std::shared_ptr<NewTaskRecord>> R;  ///< the live records
    int64_t E = 0;                                  ///< stored date of the daily list's next reset

    // Not stored.
    std::vector<std::shared_ptr<NewTaskRecord>> ClaimedRecords;     ///< made from `C`, to be shown and counted
    std::vector<std::shared_ptr<NewTaskRecord>> NoProgressRecords;  ///< higher tiers, parked while a lower one is open
};

}  // namespace vt
