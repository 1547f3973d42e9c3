#include "events/SoloStageData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SoloStageData, Stars, Collected);

}  // namespace vt
