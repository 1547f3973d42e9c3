#include "shop/GrowthFundSettings.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(GrowthFundStep, League, OtherRequirement, Level0, Level1, Level2);
VT_CLASS(GrowthFundSettings, Asset, UnlockLeague, Rewards, Level1IAP, Level2IAP);

}  // namespace vt
