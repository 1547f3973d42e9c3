#pragma once

#include <cstdint>

#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// An offer of one amount for another.
class CurrencyExchangeConfig : public Asset {
public:
    UniAmount Reward;
    UniAmount Cost;
    int32_t Limit = 0;  ///< set by the blueprint shop for its offers
};

}  // namespace vt
