#pragma once

#include <string>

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
    /// How long to steer along the road before the next act, or 0 to act at once. Random steering seldom keeps a
    /// car on the road, and a monkey stuck in its first race would see nothing else of the game.
    float DrivingSeconds();
    /// Throws when the game has gone wrong in a way that logs nothing: a currency below zero, or a screen that
    /// nothing the monkey does has changed for a long while.
    void Inspect();

private:
    void TapControl();
    void TapAnywhere();
    void Swipe();
    void GoBack();
    void LeaveAndReturn();
    void JumpClock();

    Vec2 AnyPoint();
    void RequireNoDebts() const;
    void RequireWayOut();

    RandomGenerator random;
    const Hand& hand;
    Host& host;
    std::string lastScreen;
    int stepsOnScreen = 0;
};

}  // namespace vt
