#pragma once

#include <cstdint>
#include <vector>

#include "game/amounts/UniAmount.h"

namespace vt {

class GamePlayer;
class IdleConfig;

/// The idle time that awaits collection, and the day's quick rewards.
struct IdleState {
    int64_t LastTime = 0;  ///< stored date on which the uncollected time began
    int32_t QRCount = 0;   ///< quick rewards for energy left today
    int32_t QRAds = 0;     ///< quick rewards for an advert left today
    int64_t QRTime = 0;    ///< stored date of the last refill of the two

    static constexpr int32_t kSinceLastTime = -1;  ///< in place of a number of seconds: the uncollected time

    /// How much of each of the league's rewards the whole ticks of `forceTime` seconds earn.
    std::vector<float> GetIncreases(const IdleConfig& config, GamePlayer& player, int32_t forceTime) const;

    // For the current profile.
    std::vector<UniAmount> GetRewards(int32_t forceTime = kSinceLastTime) const;
    /// The unfinished tick carries over, and time beyond the limit is lost.
    void CollectRewards();
    /// Pays one quick reward. The counters are the caller's business.
    void CollectQuickRewards() const;
};

}  // namespace vt
