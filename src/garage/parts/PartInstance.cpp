#include "garage/parts/PartInstance.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(PartInstance, ID, DefID, EMods);
VT_RECORD(PartInstanceNonOwned, DefID, EMods);

}  // namespace vt
