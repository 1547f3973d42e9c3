#include "shop/RechargeRecord.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(RechargeRecord, ID, LBuyEByGems, LBuyEByAds, CBuyEByGems, CBuyEByAds, LEUpdate);

}  // namespace vt
