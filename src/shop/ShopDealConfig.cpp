#include "shop/ShopDealConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(ShopDealConfig, ScriptableObjectSafer, LocalizationKey, IAP, StartingLeague, Discnt, Value, Rewards);

}  // namespace vt
