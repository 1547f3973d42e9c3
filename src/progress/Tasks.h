#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progress/NewTaskRecord.h"
#include "progress/TaskRecord.h"

namespace vt {

/// One of the player's task lists.
///
/// The tasks of one type are a chain of tiers that share their progress. Only the full tiers and the lowest open one
/// are stored. A list does not know its own series and day, so its operations are told them.
struct Tasks {
    using RecordList = std::vector<std::shared_ptr<NewTaskRecord>>;

    std::vector<TaskRecord> Records;  ///< the earlier form
    std::vector<std::string> C;       ///< claimed definition ids, in claim order
    RecordList R;                     ///< the live records
    int64_t E = 0;                    ///< stored date of the daily list's next reset

    // Not stored.
    RecordList ClaimedRecords;     ///< made from `C`, to be shown and counted
    RecordList NoProgressRecords;  ///< higher tiers, parked while a lower one is open

    // True means that the list has changed.

    /// Adds a record if this is the first open tier of an unlocked type, or binds the record that it has already.
    bool InitTask(GamePlayer& player, const std::shared_ptr<TaskDefinition>& definition, ETaskSeries series,
                  int32_t day);
    bool IncreaseStep(const GamePlayer& player, TASK type, int32_t amount, int32_t day, ETaskSeries series);
    bool SetStep(const GamePlayer& player, TASK type, int32_t step, int32_t day, ETaskSeries series);
    /// Empties a daily list whose reset has passed.
    bool UpdateExpirations(bool daily);

    /// Every bound record of the type: live, parked and claimed.
    RecordList GetTaskInstances(TASK type, const TaskDefinitions& definitions, ETaskSeries series, int32_t day);
    void FillClaimedRecords(const TaskDefinitions& definitions, ETaskSeries series, int32_t day);
    /// Drops what is claimed, repeated or no longer configured, and brings the next tiers forward.
    void MakeConsistent(const GamePlayer& player, ETaskSeries series, int32_t day);

    /// The rows to show, one for each type: those to claim, then the open ones, nearest to done first, then the
    /// claimed.
    RecordList NewGetFoldedRecords(const GamePlayer& player, ETaskSeries series, int32_t day);
    /// Claims all that can be, and gives the rewards for the caller to grant. Quest tokens are not among them.
    std::vector<UniAmount> AllClaim(GamePlayer& player);
    /// Whether a record of `R` can be claimed.
    bool HasClaimableRecord(const GamePlayer& player) const;
    /// The same, counting the parked tiers too.
    bool IsBadged(const GamePlayer& player) const;
};

}  // namespace vt
