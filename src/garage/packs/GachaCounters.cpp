#include "garage/packs/GachaCounters.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(GachaCounters, ID, Tier2, Tier3, Tier4, Feat, Total, IsGetTier2, IsGetTier3, IsGetTier4);
VT_RECORD(GachaOtherCounters, ID, Guar);

}  // namespace vt
