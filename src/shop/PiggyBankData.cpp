#include "shop/PiggyBankData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(PiggyBankData, MetaEvent, Tier, GemsCollected, Bought, Expiration, Cooldown);

}  // namespace vt
