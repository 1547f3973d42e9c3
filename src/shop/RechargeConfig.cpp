/*
 * Registers the fields of RechargeConfig for reflection; there is no logic here.
 */
#include "shop/RechargeConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(RechargeConfig, ForAd, Recharges, ForGems, GemsCosts);

}  // namespace vt
