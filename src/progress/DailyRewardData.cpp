/*
 * Lists the fields of a day's view data for reflection.
 */
#include "progress/DailyRewardData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(DailyRewardData, Day, IsBadged, IsClaimed, Rewards);

}  // namespace vt
