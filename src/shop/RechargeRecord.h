#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// The regeneration and the day's refills of energy or of tickets.
struct RechargeRecord {
    std::string ID;           ///< the currency
    int64_t LBuyEByGems = 0;  ///< stored date of the last refill for gems
    int64_t LBuyEByAds = 0;   ///< stored date of the last refill for an advert
    int32_t CBuyEByGems = 0;  ///< refills on the day of LBuyEByGems
    int32_t CBuyEByAds = 0;   ///< refills on the day of LBuyEByAds
    int64_t LEUpdate = 0;     ///< stored date on which the running period began; 0 while not regenerating
};

}  // namespace vt
