#include "garage/BlueprintData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(BlueprintData, Car, Count);

}  // namespace vt
