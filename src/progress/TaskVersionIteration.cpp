/*
 * Carries task progress from the older record lists of a profile into the newer ones, and drops
 * entries whose definitions are gone. Each old list is emptied as it is read, so the conversion
 * happens once and later calls find nothing to convert. ConvertList takes one list through
 * ConvertRecord, which looks up the definition and decides whether a record becomes a claimed id,
 * a new record or nothing. The removal of stale entries follows on every call, since the settings
 * may change at any time.
 */
#include "progress/TaskVersionIteration.h"

#include <algorithm>
#include <map>

#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "progress/TaskSettings.h"

namespace vt {
namespace {

/// The earlier form had a record for every tier. Only one that has got past the tier before it is worth keeping: the
/// others come back with the shared progress.
bool IsWorthKeeping(const TaskRecord& old, const GamePlayer& player, ETaskSeries series, int32_t day) {
    // From the quest's second day on, the tier before is looked for in the previous day's list;
    // otherwise it is in the same list.
    const bool followsADay = series == ETaskSeries::Week && day > 0;
    const TaskDefinitions& before = TaskSettings::GetTaskDefinitions(series, player, followsADay ? day - 1 : day);
    // The first definition of a list has no tier before it and is kept even without progress.
    // Calling front() relies on ConvertList having turned away empty lists.
    if (followsADay ? before.empty() : before.front()->ID == old.DefID) {
        return true;
    }

    // The first quest day is looked up as if it were a main list, which asks for the tier below
    // this id and not for the first of its type.
    const auto tierBelow =
        TaskSettings::GetPreDefinition(before, old.DefID, old.Type, followsADay ? series : ETaskSeries::Main);
    // With tiers of 5 and 10 steps, a record of the second is kept at step 7 and dropped at step
    // 5. Without a tier below, any step above 0 will do.
    return old.Step > (tierBelow ? tierBelow->Steps : 0);
}

void ConvertRecord(const TaskRecord& old, const GamePlayer& player, Tasks& list, ETaskSeries series, int32_t day) {
    const auto definition =
        FindBy(TaskSettings::GetTaskDefinitions(series, player, day), &TaskDefinition::ID, old.DefID);
    // An id that now belongs to another type is dropped like one that no longer exists, since its
    // steps would count something else.
    if (!definition || definition->Type != old.Type) {
        return;
    }
    if (old.Claimed) {
        AddIfMissing(list.C, old.DefID);
        return;
    }

    const auto converted = std::make_shared<NewTaskRecord>(old, series, definition, day);
    const auto twin =
        std::ranges::find_if(list.R, [&](const auto& r) { return r->ID == old.DefID && r->Type == old.Type; });
    // A record already in the new list is replaced where it stands, without asking whether the old
    // one is worth keeping, so the id does not appear twice.
    if (twin != list.R.end()) {
        *twin = converted;
    } else if (IsWorthKeeping(old, player, series, day)) {
        list.R.push_back(converted);
    }
}

bool ConvertList(GamePlayer& player, Tasks& old, ETaskSeries series, int32_t day) {
    const std::vector<TaskRecord> records = std::exchange(old, {}).Records;
    if (records.empty()) {
        return false;
    }
    // A list that the settings no longer fill has nothing to carry over, not even its reset time.
    if (TaskSettings::GetTaskDefinitions(series, player, day).empty()) {
        // True, because the old records have been taken out of the profile even though nothing
        // replaces them.
        return true;
    }

    Tasks& list = *TaskSettings::GetTasks(player, series, day);
    for (const TaskRecord& record : records) {
        ConvertRecord(record, player, list, series, day);
    }
    // The new list has one reset time for all its records, taken from the first old one.
    list.E = records.front().Expiration;
    return true;
}

bool ConvertQuest(GamePlayer& player) {
    const std::vector<std::shared_ptr<Tasks>> oldDays = std::exchange(player.TasksFirstWeek, {});
    for (int32_t day = 0; day < std::ssize(oldDays); ++day) {
        // GetTasks needs a list for this day. Because day rises by one and a list is added on
        // reaching the end, the size never falls behind by more than one, and == is enough.
        if (day == std::ssize(player.NewTasksFirstWeek)) {
            player.NewTasksFirstWeek.push_back(std::make_shared<Tasks>());
        }
        ConvertList(player, *oldDays[day], ETaskSeries::Week, day);
    }
    return !oldDays.empty();
}

void RemoveStale(GamePlayer& player, ETaskSeries series, int32_t day) {
    const TaskDefinitions& definitions = TaskSettings::GetTaskDefinitions(series, player, day);
    // Without this test, a list that the settings leave empty would make every entry stale and
    // wipe the player's progress.
    if (!definitions.empty()) {
        Tasks& list = *TaskSettings::GetTasks(player, series, day);
        TaskVersionIteration::RemoveTasksNotExistInDefinitions(definitions, list.R, list.C);
    }
}

}  // namespace

bool TaskVersionIteration::TaskConversionStructure(GamePlayer& player) {
    bool converted = ConvertList(player, *player.TasksDaily, ETaskSeries::Daily, 0);
    converted |= ConvertList(player, *player.TasksMain, ETaskSeries::Main, 0);
    converted |= ConvertQuest(player);
    // This comes after the conversions, so that ids which were just carried over are checked as
    // well.
    RemoveTasksNotExistInDefinitions(player);
    return converted;
}

bool TaskVersionIteration::TaskConversionStructure_SpeedStake(GamePlayer& player) {
    const bool converted = ConvertList(player, *player.EventTasks, ETaskSeries::Speed, 0);
    RemoveStale(player, ETaskSeries::Speed, 0);
    return converted;
}

void TaskVersionIteration::RemoveTasksNotExistInDefinitions(GamePlayer& player) {
    RemoveStale(player, ETaskSeries::Daily, 0);
    RemoveStale(player, ETaskSeries::Main, 0);
    for (auto day = static_cast<int32_t>(std::ssize(player.NewTasksFirstWeek)) - 1; day >= 0; --day) {
        RemoveStale(player, ETaskSeries::Week, day);
    }
}

void TaskVersionIteration::RemoveTasksNotExistInDefinitions(const TaskDefinitions& definitions,
                                                            Tasks::RecordList& records,
                                                            std::vector<std::string>& claimedIds) {
    const auto isStale = [&](const std::string& id) { return !FindBy(definitions, &TaskDefinition::ID, id); };
    // Claimed ids go by the same test as records: with definitions A and B, claimed ids A and X
    // shrink to A.
    std::erase_if(claimedIds, isStale);
    std::erase_if(records, [&](const auto& record) { return isStale(record->ID); });
}

void TaskVersionIteration::DeleteDuplicates(Tasks::RecordList& records) {
    std::map<std::string, std::shared_ptr<NewTaskRecord>> best;
    for (const auto& record : records) {
        auto& kept = best[record->ID];
        // On equal S the later record wins: of three records with one id and S of 3, 5 and 5, the
        // third stays.
        if (!kept || record->S >= kept->S) {
            kept = record;
        }
    }
    // Comparing pointers, not values, tells the chosen record from an equal twin. The survivors
    // keep their order.
    std::erase_if(records, [&](const auto& record) { return best[record->ID] != record; });
}

}  // namespace vt
