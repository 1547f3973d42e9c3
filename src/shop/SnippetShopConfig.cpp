#include "shop/SnippetShopConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(SnippetShopConfig, ScriptableObjectSafer, Offers, SCarOffer, FeaturedSCarOffer, DiscountableCars);

}  // namespace vt
