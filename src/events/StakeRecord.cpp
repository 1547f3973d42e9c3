#include "events/StakeRecord.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(EStakeBettingStatus, None, Left, Right);
VT_RECORD(StakeRecord, ID, BetAmount, BetAmountServer, IsToClaim, Status, RatioIndex, ExpirationTime, IsWatchReplay,
          IsFollow);

}  // namespace vt
