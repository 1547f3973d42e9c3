#include "events/BEStageData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(BEStageData, Idx, Collected, Claimed);

}  // namespace vt
