#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// How often the player has taken a deal in its current period.
struct DealBuyRecord {
    std::string Id;
    int64_t Time = 0;  ///< stored date of the last purchase
    int32_t Amount = 0;
};

}  // namespace vt
