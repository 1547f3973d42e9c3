#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/EEventType.h"
#include "framework/settings/MetaGame.h"
#include "platform/core/date/DateTime.h"
#include "platform/scene/content/Assets.h"
#include "progress/TaskDefinition.h"
#include "progress/TaskTypes.h"

namespace vt {

class GamePlayer;
class QuestSettings;
struct NewTaskRecord;
struct Tasks;

/// What all the tasks of one type share.
struct TaskTypeSettings {
    TASK Task = TASK::COMPLETEALLDAILY;
    MetaGame::League UnlockLeague = MetaGame::League::League1;
    std::string GoToAction;  ///< the navigation operation behind the row's go-to button; empty for no button
};

/// Every task of the game. Within a list, tasks of one type are its tiers, lowest first.
class TaskSettings : public Asset {
public:
    MetaGame::League UnlockLeague = MetaGame::League::League3;
    MetaGame::League UnlockLeagueFW = MetaGame::League::League3;  ///< of the first-week quest
    std::vector<std::shared_ptr<TaskDefinition>> Daily;
    std::vector<std::shared_ptr<TaskDefinition>> Main;
    Ref<QuestSettings> FirstWeekSettings;
    Ref<QuestSettings> EventWeekSettings;
    std::vector<vt::TaskTypeSettings> TaskTypeSettings;
    std::vector<float> DailyPerLeagueCoinMultiplier;  ///< by league

    /// None is allowed, and changes nothing. A true result means that the profile has changed.
    using Player = std::shared_ptr<GamePlayer>;

    /// Those of the game's settings.
    static TaskSettings& Current();

    // Progress (TaskSettings.cpp).

    /// The one way to report progress: every live task of the type gains it, in every list.
    static bool IncreaseStep(const GamePlayer* player, TASK type, int32_t amount);
    static bool IncreaseStep(const Player& player, TASK type, int32_t amount) {
        return IncreaseStep(player.get(), type, amount);
    }
    /// Counts a day's login to the betting event. No other event has tasks.
    static bool IncreaseStep(const Player& player, EEventType eventType);
    static bool SetStep(const Player& player, TASK type, int32_t step);
    /// Gives the player the first open tier of every unlocked type, and binds the records that were loaded.
    bool InitTasks(const Player& player) const;
    /// Whether a daily or a main task waits to be claimed.
    static bool HasBadge(const Player& player);

    // Look-ups. `day` is that of the quest, and 0 in the other series.

    static std::shared_ptr<Tasks> GetTasks(const GamePlayer& player, ETaskSeries series, int32_t day);
    /// Empty when there is no such list.
    static const TaskDefinitions& GetTaskDefinitions(ETaskSeries series, const GamePlayer& player, int32_t day);
    bool IsUnlocked(TASK type, MetaGame::League highestLeague) const;
    static std::shared_ptr<NewTaskRecord> CreateRecord(const std::shared_ptr<TaskDefinition>& definition,
                                                       ETaskSeries series, int32_t step, int32_t day);
    /// The best match: by id, or else by type and steps, or else by type.
    static std::shared_ptr<TaskDefinition> GetDefinition(const TaskDefinitions& definitions, TASK type, int32_t steps,
                                                         std::string_view id);
    /// The tier below the one of this id. In a quest, where the list is the day before's, the first of the type.
    static std::shared_ptr<TaskDefinition> GetPreDefinition(const TaskDefinitions& definitions, std::string_view id,
                                                            TASK type, ETaskSeries series);

    // The first-week and event-week quests (TaskSettingsQuest.cpp).

    enum class TierClaim { Granted, TooFewTokens, AlreadyClaimed };

    Ref<QuestSettings> GetCurrentQuestSettings(const GamePlayer& player) const;
    static DateTime GetFWStartingDate(const Player& player);
    /// From 0. It stays on the last day when that is over.
    static int32_t GetFWDay(const Player& player);
    /// A day after the last day, which leaves time to collect.
    static DateTime GetFWEndtime(const Player& player);
    static bool ISFWAvailable(const Player& player);
    /// Over for long enough that an event week may take its place.
    static bool ISFWExpired(const Player& player);
    /// Whether a task of this day waits to be claimed. A negative day asks of the ladder and of all days so far.
    static bool FWHasBadge(const Player& player, int32_t day);
    /// Grants a rung of the token ladder, or says why not.
    static TierClaim ClaimFWTier(GamePlayer& player, int32_t tier);

    // The update that the lobby runs for its profile (TaskSettingsUpdate.cpp).

    /// Migrates, follows the quest and the daily reset, creates records, and writes all the counts below.
    static bool UpdateAll(const Player& player);
    /// The coming midnight, or in a debug build the coming hour.
    static DateTime NextDailyReset();
    static void SetDailyExpiration(const Player& player, DateTime expiration = NextDailyReset());

    static bool COMPLETEALLDAILY(const Player& player);
    static bool LOGIN(const Player& player);
    static bool REACHLEAGUE(const Player& player);
    static bool OWNCARS(const Player& player);
    static bool OWNCARSKINS(const Player& player);
    static bool CHANGEPLATE(const Player& player);
    static bool OWNCARSTIER1(const Player& player);
    static bool OWNCARSTIER2(const Player& player);
    static bool OWNCARSTIER3(const Player& player);
    static bool OWNCARSTIER4(const Player& player);
    static bool FAVORITECAR(const Player& player);
    static bool OWNLVLXSTREETCAR(const Player& player);
    static bool OWNLVLXMUSCLECAR(const Player& player);
    static bool OWNLVLXOFFROADCAR(const Player& player);
    static bool OWNLVLXSUPERCAR(const Player& player);
    /// For each event's own update. True on the first call of a local day.
    static bool EVENTLOGIN(const Player& player, EEventType eventType);

    // Where a go-to button leads (TaskSettingsGoTo.cpp). Each closes all popups first.

    static void GoTo_MainPage();
    static void GoTo_ChallengePage();
    static void GoTo_DailyWarmup();
    static void GoTo_Deck();
    static void GoTo_Auction();
    static void GoTo_Shop();
    static void GoTo_CarGacha();
    static void GoTo_SnippetShop();
    static void GoTo_PartGacha();
    static void GoTo_CoinShop();
    static void GoTo_GemShop();
    static void GoTo_DailyDeals();
    static void GoTo_Energy();
    static void GoTo_Idle();
    static void GoTo_RacerPass();
    static void GoTo_SpeedStake();
    static void GoTo_ChangeName();
    /// Calls the target of this name. False, and nothing happens, for a name that is none of the above.
    static bool GoTo(std::string_view action);

private:
    static bool StartEventWeekIfDue(const Player& player);
    static bool AddQuestDayLists(GamePlayer& player);
};

}  // namespace vt
