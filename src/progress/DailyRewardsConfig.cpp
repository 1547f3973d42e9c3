/*
 * Lists the fields of a reward set for reflection, as an Asset.
 */
#include "progress/DailyRewardsConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(DailyRewardsConfig, Asset, IsInRepeat, DayConfigs);

}  // namespace vt
