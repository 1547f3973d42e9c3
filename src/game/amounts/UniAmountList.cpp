#include "game/amounts/UniAmountList.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(UniAmountList, Items);

}  // namespace vt
