/*
 * Routes task events to the player's lists and matches saved tasks with their configured
 * definitions. The static entry points take a player and an event, and ChangeAllLists carries the
 * change to the daily, main and event lists and then to each day of the quest. GetTasks gives the
 * player's progress for a series and day, and GetTaskDefinitions gives the configuration for the
 * same pair, so InitTasks can fill one from the other. Calls that change lists return whether
 * anything changed.
 */
#include "progress/TaskSettings.h"

#include <algorithm>

#include "events/SpeedStakeEventConfig.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "progress/QuestSettings.h"
#include "progress/Tasks.h"

namespace vt {

VT_RECORD(TaskTypeSettings, Task, UnlockLeague, GoToAction);
VT_CLASS(TaskSettings, Asset, UnlockLeague, UnlockLeagueFW, Daily, Main, FirstWeekSettings, EventWeekSettings,
         TaskTypeSettings, DailyPerLeagueCoinMultiplier);

namespace {

/// The order in which the quest's days are visited.
enum class Days { FirstToLast, LastToFirst };

/// Runs `change(list, series, day)` on every list of the player's, and tells whether any of them changed.
template <class Change>
bool ChangeAllLists(const GamePlayer& player, Days order, Change change) {
    // Collected with a compound assignment, which does not short-circuit, so every list gets the
    // change even after one has reported success.
    bool changed = false;
    for (const ETaskSeries series : {ETaskSeries::Daily, ETaskSeries::Main, ETaskSeries::Speed}) {
        // A list that the profile does not have, such as that of the betting event, is passed
        // over.
        if (const auto list = TaskSettings::GetTasks(player, series, 0)) {
            changed |= change(*list, series, 0);
        }
    }

    const auto days = static_cast<int32_t>(std::ssize(player.NewTasksFirstWeek));
    for (int32_t i = 0; i < days; ++i) {
        // For seven days, LastToFirst visits 6, 5 and so on down to 0. The callback receives the
        // real day, not the position in the loop.
        const int32_t day = order == Days::FirstToLast ? i : days - 1 - i;
        changed |= change(*player.NewTasksFirstWeek[day], ETaskSeries::Week, day);
    }
    return changed;
}

}  // namespace

TaskSettings& TaskSettings::Current() {
    return *Game::settings().TaskSettings;
}

bool TaskSettings::IncreaseStep(const GamePlayer* player, TASK type, int32_t amount) {
    // Runs through the quest's days backwards, unlike SetStep and InitTasks, so a later day is
    // counted before the days that precede it.
    return player && ChangeAllLists(*player, Days::LastToFirst, [&](Tasks& list, ETaskSeries series, int32_t day) {
               return list.IncreaseStep(*player, type, amount, day, series);
           });
}

// Counts a login for the betting event in its own list only; other event types change nothing. The
// null checks must stay ahead of the call, which relies on them.
bool TaskSettings::IncreaseStep(const Player& player, EEventType eventType) {
    return player && eventType == EEventType::SpeedStake && player->NewEventTasks &&
           player->NewEventTasks->IncreaseStep(*player, TASK::EVENTLOGIN, 1, 0, ETaskSeries::Speed);
}

bool TaskSettings::SetStep(const Player& player, TASK type, int32_t step) {
    return player && ChangeAllLists(*player, Days::FirstToLast, [&](Tasks& list, ETaskSeries series, int32_t day) {
               return list.SetStep(*player, type, step, day, series);
           });
}

bool TaskSettings::InitTasks(const Player& player) const {
    return player && ChangeAllLists(*player, Days::FirstToLast, [&](Tasks& list, ETaskSeries series, int32_t day) {
               // The betting event fills its own list, and only while it runs.
               if (series == ETaskSeries::Speed) {
                   return false;
               }

               bool added = false;
               // The definitions come from Current(), whichever object this is called on. Day
               // selects the quest's list and is ignored for the other series.
               for (const auto& definition : GetTaskDefinitions(series, *player, day)) {
                   added |= list.InitTask(*player, definition, series, day);
               }
               return added;
           });
}

// Looks at the daily and main lists only, so a reward waiting in the quest or the betting event
// does not light the badge.
bool TaskSettings::HasBadge(const Player& player) {
    return player &&
           (player->NewTasksDaily->HasClaimableRecord(*player) || player->NewTasksMain->HasClaimableRecord(*player));
}

std::shared_ptr<Tasks> TaskSettings::GetTasks(const GamePlayer& player, ETaskSeries series, int32_t day) {
    switch (series) {
        case ETaskSeries::Daily:
            return player.NewTasksDaily;
        case ETaskSeries::Main:
            return player.NewTasksMain;
        case ETaskSeries::Week:
            // A day outside the quest gives null, so callers have to check the result.
            return day >= 0 && day < std::ssize(player.NewTasksFirstWeek) ? player.NewTasksFirstWeek[day] : nullptr;
        case ETaskSeries::Speed:
            return player.NewEventTasks;
        default:
            return nullptr;
    }
}

const TaskDefinitions& TaskSettings::GetTaskDefinitions(ETaskSeries series, const GamePlayer& player, int32_t day) {
    // Static, because the function returns a reference and needs an empty list that outlives the
    // call.
    static const TaskDefinitions kNone;
    switch (series) {
        case ETaskSeries::Daily:
            return Current().Daily;
        case ETaskSeries::Main:
            return Current().Main;
        case ETaskSeries::Week: {
            const Ref<QuestSettings> quest = Current().GetCurrentQuestSettings(player);
            // A quest can have fewer days configured than the profile holds; the extra days get
            // the empty list.
            return quest && day >= 0 && day < std::ssize(quest->Tasks) ? quest->Tasks[day].Tasks : kNone;
        }
        case ETaskSeries::Speed:
            return Game::settings().SpeedStakeEvent ? Game::settings().SpeedStakeEvent->Tasks : kNone;
        default:
            return kNone;
    }
}

bool TaskSettings::IsUnlocked(TASK type, MetaGame::League highestLeague) const {
    // A type with no entry is unlocked, and with several entries all must be met: for leagues 3
    // and 5, a player whose highest is 4 is still locked out. The vt:: is needed because the
    // member of the same name hides the type.
    return std::ranges::none_of(TaskTypeSettings, [&](const vt::TaskTypeSettings& settings) {
        return settings.Task == type && settings.UnlockLeague > highestLeague;
    });
}

std::shared_ptr<NewTaskRecord> TaskSettings::CreateRecord(const std::shared_ptr<TaskDefinition>& definition,
                                                          ETaskSeries series, int32_t step, int32_t day) {
    if (!definition) {
        return nullptr;
    }

    const auto record = std::make_shared<NewTaskRecord>();
    // Without a profile, the record falls back to League1.
    record->L = Game::gamePlayer ? Game::gamePlayer->HighestLeague() : MetaGame::League::League1;
    record->S = step;
    record->ID = definition->ID;
    record->Bind(definition, series, day);
    return record;
}

// Tries ever looser matches, so that a saved task survives a changed ID: first the ID, whatever
// its type, then type and steps, then the type alone. If the ID is gone and the type has tiers of
// 3, 5 and 10 steps, a saved 5 finds the tier of 5, while a saved 7 settles for one of that type.
// Null means that no definition has the type.
std::shared_ptr<TaskDefinition> TaskSettings::GetDefinition(const TaskDefinitions& definitions, TASK type,
                                                            int32_t steps, std::string_view id) {
    if (const auto named = FindBy(definitions, &TaskDefinition::ID, id)) {
        return named;
    }

    const auto alike =
        std::ranges::find_if(definitions, [&](const auto& d) { return d->Type == type && d->Steps == steps; });
    return alike != definitions.end() ? *alike : FindBy(definitions, &TaskDefinition::Type, type);
}

std::shared_ptr<TaskDefinition> TaskSettings::GetPreDefinition(const TaskDefinitions& definitions, std::string_view id,
                                                               TASK type, ETaskSeries series) {
    if (series == ETaskSeries::None) {
        return nullptr;
    }
    if (series == ETaskSeries::Week) {
        // The ID plays no part for the quest, so the list that the caller passes decides the
        // result.
        return FindBy(definitions, &TaskDefinition::Type, type);
    }

    const auto current = std::ranges::find(definitions, id, &TaskDefinition::ID);
    // Tiers of one type must stand next to each other in ascending order, since only the entry
    // directly before is considered. In a list of login 1, win 5, win 10, the tier below win 10 is
    // win 5, and win 5 has none. The check against begin() must come before current[-1] is read.
    const bool hasTierBelow =
        current != definitions.end() && current != definitions.begin() && current[-1]->Type == type;
    return hasTierBelow ? current[-1] : nullptr;
}

}  // namespace vt
