#include "shop/DailyDealTiers.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(DailyDealTiers, Id, Rewards, Value, Limit, ForAd, IAP, LocalizationKey);

}  // namespace vt
