#include "shop/DealCardData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(DealCardData, ID, Last, Count);

}  // namespace vt
