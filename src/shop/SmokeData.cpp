#include "shop/SmokeData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SmokeData, SmokeName, Price);

}  // namespace vt
