#include "shop/IdleState.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(IdleState, LastTime, QRCount, QRAds, QRTime);

}  // namespace vt
