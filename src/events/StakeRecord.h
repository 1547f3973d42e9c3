#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vt {

class GamePlayer;
enum class StakeResult : int32_t;
struct StakeData;
struct StakeDataSet;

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

    // The current profile's records.
    /// None for a stake that it has no record of.
    static std::shared_ptr<StakeRecord> Get(std::string_view id);
    /// Makes a blank record, unless the stake has one. True when it did.
    static bool Add(const StakeData& stake);
    /// The same for every stake that still takes bets.
    static bool Add(const StakeDataSet& stakes);
    /// Drops the records whose stakes are not in the set. True when there were any.
    static bool CleanUp(const StakeDataSet& stakes);

    /// False, and nothing changes, when the player has too few chips.
    bool AddBet(EStakeBettingStatus side, int32_t amount);
    static bool SpendBet(GamePlayer& player, int32_t amount);
    /// Marks the payout as taken; the caller grants it. False when it was taken before.
    bool Claim();
    void Follow(bool follow);
    void WatchReplay() { IsWatchReplay = true; }

    bool HasEnded() const;
    bool IsWin(StakeResult result) const;
};

}  // namespace vt
