#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/scene/content/Assets.h"
#include "progress/TaskDefinition.h"
#include "progress/TaskTypes.h"

namespace vt {

class QuestSettings;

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
};

}  // namespace vt
