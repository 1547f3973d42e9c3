#pragma once

#include <cstdint>
#include <memory>

namespace vt {

class GamePlayer;
struct BEStage;

/// The player's progress on one stage of the big event.
struct BEStageData {
    int32_t Idx = 0;        ///< position in the ladder
    int32_t Collected = 0;  ///< the most tokens of one run
    int32_t Claimed = 0;    ///< tokens already paid out

    // Not stored: set again on every update.
    std::shared_ptr<BEStage> ReferenceStage;

    /// Whether Collect has something to pay.
    bool HasPayout() const { return Claimed < Collected; }
    /// The tokens that Collect pays: each improvement of the best run once, and never more than one run can collect.
    int32_t Payout() const;
    /// The first stage is always open; another opens with enough tokens on the stage before it.
    bool IsLocked(const GamePlayer& player) const;
};

}  // namespace vt
