/*
 * Gives the reflection code the names of EEventType's values, None included.
 */
#include "events/EEventType.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(EEventType, None, BigEvent, SpeedStake);

}  // namespace vt
