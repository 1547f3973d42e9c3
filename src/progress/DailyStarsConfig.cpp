#include "progress/DailyStarsConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(DailyStarsGoalSetting, Zone, RaceLength, Stars2Limit, Stars3Limit);
VT_CLASS(DailyStarsConfig, Asset, UnlocksAt, StarReqs, StarRewards, DailyStarsGoalSettings);

}  // namespace vt
