#pragma once

#include <string>
#include <vector>

#include "progress/Tasks.h"

namespace vt {

/// Keeps stored task lists readable as versions go by: converts the earlier form, and drops what is no longer
/// configured.
class TaskVersionIteration {
public:
    // Each converts and clears the earlier lists, then drops stale ids. True when there was something to convert.

    /// The daily, main and quest lists.
    static bool TaskConversionStructure(GamePlayer& player);
    /// The betting event's list.
    static bool TaskConversionStructure_SpeedStake(GamePlayer& player);

    /// From the daily, main and quest lists.
    static void RemoveTasksNotExistInDefinitions(GamePlayer& player);
    static void RemoveTasksNotExistInDefinitions(const TaskDefinitions& definitions, Tasks::RecordList& records,
                                                 std::vector<std::string>& claimedIds);
    /// Of the records of one id, the one with the most progress stays; of equals, the last.
    static void DeleteDuplicates(Tasks::RecordList& records);
};

}  // namespace vt
