#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/settings/MetaGame.h"
#include "progress/TaskDefinition.h"
#include "progress/TaskTypes.h"

namespace vt {

class GamePlayer;
struct TaskRecord;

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

    NewTaskRecord() = default;
    /// Carries over the progress of a record of the earlier form.
    NewTaskRecord(const TaskRecord& old, ETaskSeries series, std::shared_ptr<TaskDefinition> definition, int32_t day);

    void Bind(std::shared_ptr<TaskDefinition> definition, ETaskSeries series, int32_t day);
    // These bind it to the definition of its id. False, and nothing changes, when there is none.
    bool FillTaskDefinition(const GamePlayer& player, ETaskSeries series, int32_t day);
    bool FillTaskDefinition(const TaskDefinitions& definitions, ETaskSeries series, int32_t day);

    /// The target. That of COMPLETEALLDAILY is the number of other types that the player has unlocked in its list.
    int32_t GetMaxStep() const;
    int32_t MaxStep() const { return GetMaxStep(); }
    bool Full() const { return S >= GetMaxStep(); }

    /// False for a retired type.
    bool IsValid() const;
    bool IsClaimed(const GamePlayer& player) const;
    bool IsCanClaim(const GamePlayer& player) const;
    /// Marks it as claimed; the caller grants the reward. With `update` the next tier comes forward, which drops the
    /// list's hold on this record, and the profile's views are told.
    void Claim(GamePlayer& player, bool update) const;
};

}  // namespace vt
