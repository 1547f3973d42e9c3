/*
 * Follows a player's progress on one task and decides when its reward may be claimed. Only the id
 * and the progress are stored, so a record must be bound to its definition first; the series and
 * day set by binding are what later find the list that holds the claims. The target is worked out
 * on each query, as for one type it depends on the player's league.
 */
#include "progress/NewTaskRecord.h"

#include <set>

#include "framework/component/MPBehaviour.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "progress/TaskSettings.h"
#include "progress/Tasks.h"

namespace vt {

VT_RECORD(NewTaskRecord, L, S, ID);

namespace {

int32_t CountOtherUnlockedTypes(const TaskDefinitions& definitions, MetaGame::League highestLeague) {
    // A set counts a type once however many tasks have it: two tasks of one open type and one of a
    // locked type give 1.
    std::set<TASK> types;
    for (const auto& definition : definitions) {
        if (definition->Type != TASK::COMPLETEALLDAILY &&
            TaskSettings::Current().IsUnlocked(definition->Type, highestLeague)) {
            types.insert(definition->Type);
        }
    }
    return static_cast<int32_t>(types.size());
}

}  // namespace

NewTaskRecord::NewTaskRecord(const TaskRecord& old, ETaskSeries series, std::shared_ptr<TaskDefinition> definition,
                             int32_t day)
    : L(old.League), S(old.Step), ID(old.DefID) {
    Bind(std::move(definition), series, day);
}

void NewTaskRecord::Bind(std::shared_ptr<TaskDefinition> definition, ETaskSeries series, int32_t day) {
    // The type is read before the pointer is moved from, since the parameter is null afterwards.
    Type = definition ? definition->Type : TASK::MAX;
    ReferencedDefinition = std::move(definition);
    TaskSeries = series;
    Day = day;
}

bool NewTaskRecord::FillTaskDefinition(const GamePlayer& player, ETaskSeries series, int32_t day) {
    return FillTaskDefinition(TaskSettings::GetTaskDefinitions(series, player, day), series, day);
}

bool NewTaskRecord::FillTaskDefinition(const TaskDefinitions& definitions, ETaskSeries series, int32_t day) {
    const auto definition = FindBy(definitions, &TaskDefinition::ID, ID);
    if (definition) {
        Bind(definition, series, day);
    }
    return definition != nullptr;
}

int32_t NewTaskRecord::GetMaxStep() const {
    // Without a player or a list, the definition's own number of steps applies.
    if (Type == TASK::COMPLETEALLDAILY && Game::gamePlayer) {
        const TaskDefinitions& definitions = TaskSettings::GetTaskDefinitions(TaskSeries, *Game::gamePlayer, Day);
        if (!definitions.empty()) {
            return CountOtherUnlockedTypes(definitions, Game::gamePlayer->HighestLeague());
        }
    }
    // An unbound record has a target of 1.
    return ReferencedDefinition ? ReferencedDefinition->Steps : 1;
}

bool NewTaskRecord::IsValid() const {
    // Retirement is marked by the enumerator's name, so renaming one changes which tasks can be
    // claimed.
    return !EnumName(Type).ends_with("_REMOVED");
}

bool NewTaskRecord::IsClaimed(const GamePlayer& player) const {
    const auto list = TaskSettings::GetTasks(player, TaskSeries, Day);
    return list && Holds(list->C, ID);
}

bool NewTaskRecord::IsCanClaim(const GamePlayer& player) const {
    // An unbound record with one step would count as full, so its type is ruled out first.
    return Type != TASK::MAX && Full() && !IsClaimed(player) && IsValid();
}

void NewTaskRecord::Claim(GamePlayer& player, bool update) const {
    const auto list = TaskSettings::GetTasks(player, TaskSeries, Day);
    // A second claim of the same task changes nothing, so its id is not added twice.
    if (!list || IsClaimed(player)) {
        return;
    }

    list->C.push_back(ID);
    if (update) {
        // The list may let go of this record here, so no member is read afterwards.
        list->MakeConsistent(player, TaskSeries, Day);
        player.AddActionCounter(1);
        MPBehaviour::NotifyChange(&player);
    }
}

}  // namespace vt
