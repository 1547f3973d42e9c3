#include "framework/settings/SpecialDealIAP.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SpecialDealIAP, IOS, Android, RMBPrice, RMBTitle);

}  // namespace vt
