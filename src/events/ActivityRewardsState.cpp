#include "events/ActivityRewardsState.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(ActivityRewardsState, ID, EndTime, TotalSpent, Claimed, CCode);

}  // namespace vt
