#pragma once

#include <cstdint>

namespace vt {

/// The idle time that awaits collection, and the day's quick rewards.
struct IdleState {
    int64_t LastTime = 0;  ///< stored date on which the uncollected time began
    int32_t QRCount = 0;   ///< quick rewards for energy left today
    int32_t QRAds = 0;     ///< quick rewards for an advert left today
    int64_t QRTime = 0;    ///< stored date of the last refill of the two
};

}  // namespace vt
