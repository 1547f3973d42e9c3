#include "shop/DailyDealsConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(DailyDealsConfig, ScriptableObjectSafer, UnlocksAt, Daily, Weekly, Monthly);

}  // namespace vt
