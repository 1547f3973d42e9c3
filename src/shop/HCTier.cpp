/*
 * Lists the gem packs' names for reflection, in the enum's order.
 */
#include "shop/HCTier.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(HCTier, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6);

}  // namespace vt
