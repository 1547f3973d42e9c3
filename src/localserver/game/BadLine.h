#pragma once

#include <functional>
#include <map>

#include "platform/core/date/DateTime.h"
#include "platform/core/random/RandomGenerator.h"

namespace vt {

/// What is to go wrong between the game server and its clients. The shares, from 0 to 1, hold in each direction.
struct Faults {
    float loss = 0;
    float repeat = 0;
    float reorder = 0;
    float delaySeconds = 0;
    bool refuseUdp = false;
    bool refuseHttp = false;
};

/// Carries datagrams as badly as it is asked to.
class BadLine {
public:
    /// Runs `deliver` now, later, twice or never.
    void Carry(std::function<void()> deliver);
    void DeliverHeld();

    Faults faults;

private:
    bool Happens(float share) { return share > 0 && random.Fraction() <= share; }

    RandomGenerator random;
    std::multimap<DateTime, std::function<void()>> held;  ///< by the time at which they are due
};

}  // namespace vt
