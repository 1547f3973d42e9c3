#pragma once

#include <cstdint>

#include "game/amounts/UniAmount.h"
#include "platform/scene/Ref.h"

namespace vt {

class UniAmountGroup;

/// The template of an offer in the blueprint shop or in an event's shop.
struct SnippetShopOffer {
    OptionalRef<UniAmountGroup> RewardOptions;  ///< an offer gets one of them; none for a car's blueprints
    UniAmount Cost;
    int32_t Limit = 0;   ///< purchases; negative for no limit
    float Discount = 0;  ///< the ratio to the full price
};

}  // namespace vt
