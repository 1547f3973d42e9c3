#pragma once

#include <cstdint>
#include <vector>

#include "game/amounts/UniAmount.h"
#include "platform/core/random/RandomGenerator.h"

namespace vt {

class BigEventConfig;
class GamePlayer;

/// Where one spin of the big event's wheel lands. A slot of -1 is no landing: the wheel has no slots.
struct WheelLanding {
    int32_t slot = -1;
    UniAmount reward;
};

/// One spin of a sequence, drawn before it is shown.
struct WheelSpin {
    int32_t laps = 0;  ///< whole turns of the light before it stops
    WheelLanding landing;
    int32_t guarantee = 0;  ///< the spins since the top prize, after this one
};

/// A sequence of spins of the big event's wheel, drawn at once and granted at once. The draws follow an order fixed by
/// the account, the event and the spins already made, from a generator of their own, so that nothing else that draws
/// meanwhile changes a prize and a sequence that is cut short leaves no trace.
class WheelSpins {
public:
    /// Draws `count` spins from the player's counters, and changes nothing.
    WheelSpins(const BigEventConfig& event, const GamePlayer& player, int32_t count);

    const std::vector<WheelSpin>& Spins() const { return spins; }
    int32_t Count() const { return static_cast<int32_t>(spins.size()); }

    /// Spends the medals of the current profile, stores its counters and grants every prize, once. False when the
    /// medals are not there, and then nothing changes.
    bool Commit(GamePlayer& player);

    /// One draw. A counter equal to the event's guarantee forces the top prize; the top prize sets it back to 0.
    static WheelLanding Draw(const BigEventConfig& event, RandomGenerator& draws, int32_t& guarantee);
    /// The generator of the player's next spin.
    static RandomGenerator DrawsFor(const GamePlayer& player);

private:
    std::vector<WheelSpin> spins;
    int32_t spinsAfter = 0;
    int32_t guaranteeAfter = 0;
    bool committed = false;
};

}  // namespace vt
