#pragma once

namespace vt {

class Car;

/// Steers the player's car along the road with one finger on the dial, as a person would: it sees the road, and
/// touches nothing but the screen.
class Driver {
public:
    Driver() = default;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver() { Lift(); }

    /// The race's player car, once there is one.
    static Car* PlayerCar();

    /// Moves the finger for the next frame. It is down from the start of the race to the car's finish.
    void Steer();

private:
    void Lift();

    bool isTouching = false;
};

}  // namespace vt
