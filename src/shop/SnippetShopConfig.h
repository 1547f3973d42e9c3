#pragma once

#include <vector>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "shop/SnippetShopOffer.h"

namespace vt {

class GamePlayer;

/// The blueprint shop, whose offers are drawn anew each season.
class SnippetShopConfig : public ScriptableObjectSafer {
public:
    std::vector<SnippetShopOffer> Offers;
    SnippetShopOffer SCarOffer;          ///< price and stock of a discounted blueprint
    SnippetShopOffer FeaturedSCarOffer;  ///< and of one at the full price
    std::vector<MetaGame::ECard> DiscountableCars;

    /// Draws a new season's offers. Within a season, the blueprints follow the cars that need them.
    void UpdateState(GamePlayer& player) const;

private:
    // True when they have added an offer.
    bool DrawSeason(GamePlayer& player) const;
    bool FollowCars(GamePlayer& player) const;

    std::shared_ptr<SnippetOfferState> BlueprintOffer(MetaGame::ECard car, bool isDiscounted) const;
};

}  // namespace vt
