#include "progress/TaskSettings.h"

#include "platform/core/reflect/Describe.h"
#include "progress/QuestSettings.h"

namespace vt {

VT_RECORD(TaskTypeSettings, Task, UnlockLeague, GoToAction);
VT_CLASS(TaskSettings, Asset, UnlockLeague, UnlockLeagueFW, Daily, Main, FirstWeekSettings, EventWeekSettings,
         TaskTypeSettings, DailyPerLeagueCoinMultiplier);

}  // namespace vt
