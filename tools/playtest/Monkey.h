#pragma once

#include "desktop/Host.h"
#include "platform/core/random/RandomGenerator.h"
#include "tools/playtest/Hand.h"

namespace vt {

/// Plays at random, to find what no script has thought of. A seed always plays the same way.
class Monkey {
public:
    Monkey(int seed, const Hand& hand, Host& host) : random(seed), hand(hand), host(host) {}

    void Act();
    /// How long to leave the game alone before the next act.
    float RestSeconds();

private:
    void TapControl();
    void TapAnywhere();
    void Swipe();
    void GoBack();
    void LeaveAndReturn();
    void JumpClock();

    Vec2 AnyPoint();

    RandomGenerator random;
    const Hand& hand;
    Host& host;
};

}  // namespace vt
