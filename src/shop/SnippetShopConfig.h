#pragma once

#include <vector>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "shop/SnippetShopOffer.h"

namespace vt {

/// The blueprint shop, whose offers are drawn anew each season.
class SnippetShopConfig : public ScriptableObjectSafer {
public:
    std::vector<SnippetShopOffer> Offers;
    SnippetShopOffer SCarOffer;          ///< price and stock of a discounted blueprint
    SnippetShopOffer FeaturedSCarOffer;  ///< and of one at the full price
    std::vector<MetaGame::ECard> DiscountableCars;
};

}  // namespace vt
