#include "livery/LiverySetup.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(LiverySetup, ID, skin, layers, colorHistory, AuthorName, AuthorPlate);

}  // namespace vt
