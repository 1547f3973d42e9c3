#pragma once

#include <cstdint>
#include <vector>

#include "game/amounts/UniAmount.h"

namespace vt {

/// The refills that are offered each day for energy or for tickets.
struct RechargeConfig {
    UniAmount ForAd;
    int32_t Recharges = 0;  ///< by advert
    UniAmount ForGems;
    std::vector<int32_t> GemsCosts;  ///< of the day's first, second, ... refill; there are no more refills than prices
};

}  // namespace vt
