#include "events/SpeedHunterBaseData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SpeedHunterBaseData, ID, IsDebug);

}  // namespace vt
