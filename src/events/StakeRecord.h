#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// The side that the player has backed.
enum class EStakeBettingStatus : int32_t { None, Left, Right };

/// The player's bet on, or interest in, one stake of the betting event.
struct StakeRecord {
    std::string ID;
    int32_t BetAmount = 0;        ///< chips
    int32_t BetAmountServer = 0;  ///< the last BetAmount that the server confirmed
    bool IsToClaim = false;       ///< the payout has been taken
    EStakeBettingStatus Status = EStakeBettingStatus::None;
    int32_t RatioIndex = 0;      ///< row of the payout table, fixed at the first bet
    int64_t ExpirationTime = 0;  ///< stored date of the stake's end
    bool IsWatchReplay = false;
    bool IsFollow = false;
};

}  // namespace vt
