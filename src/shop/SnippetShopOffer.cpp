#include "shop/SnippetShopOffer.h"

#include "game/amounts/UniAmountGroup.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SnippetShopOffer, RewardOptions, Cost, Limit, Discount);

}  // namespace vt
