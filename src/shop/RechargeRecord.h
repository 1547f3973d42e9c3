#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/date/TimeSpan.h"

namespace vt {

class GamePlayer;

/// The regeneration and the day's refills of energy or of tickets.
struct RechargeRecord {
    std::string ID;           ///< the currency
    int64_t LBuyEByGems = 0;  ///< stored date of the last refill for gems
    int64_t LBuyEByAds = 0;   ///< stored date of the last refill for an advert
    int32_t CBuyEByGems = 0;  ///< refills on the day of LBuyEByGems
    int32_t CBuyEByAds = 0;   ///< refills on the day of LBuyEByAds
    int64_t LEUpdate = 0;     ///< stored date on which the running period began; 0 while not regenerating

    /// The record of `player`, or else of the current profile, which is added when it is missing.
    static std::shared_ptr<RechargeRecord> Get(std::string_view id, GamePlayer* player = nullptr);

    /// Adds a unit to `held` for each whole period that has passed, up to `maximum`. True when the views must be told.
    bool Regenerate(int64_t& held, int64_t maximum, TimeSpan period);
    /// Forgets the refills of an earlier day. True when there were any.
    bool DailyUpdate();
};

}  // namespace vt
