#pragma once

#include <cstdint>
#include <memory>

#include "game/amounts/UniAmount.h"
#include "platform/scene/Ref.h"

namespace vt {

class UniAmountGroup;
struct SnippetOfferState;

/// The template of an offer in the blueprint shop or in an event's shop.
struct SnippetShopOffer {
    OptionalRef<UniAmountGroup> RewardOptions;  ///< an offer gets one of them; none for a car's blueprints
    UniAmount Cost;
    int32_t Limit = 0;   ///< purchases; negative for no limit
    float Discount = 0;  ///< the ratio to the full price

    /// A player's offer of `reward` at this price, fully stocked.
    std::shared_ptr<SnippetOfferState> MakeState(UniAmount reward, float priceRatio = 1) const;
};

}  // namespace vt
