#pragma once

namespace vt {

class Car;

/// How a driver reads the road and moves the finger.
struct DrivingStyle {
    float lookAheadMetres = 12;      ///< aims at the road this far ahead,
    float lookAheadSeconds = 0.55f;  ///< and further by this much of its travel
    /// The nose is pointed past the target by this share of the slide, since the car travels wide of where it points.
    float slideAllowance = 0.5f;
    float reactionSeconds = 0;  ///< the finger follows the wanted heading this late

    /// Sees only the road in front of the bonnet, and steers late: a player in the first races. The default style
    /// drives well.
    static DrivingStyle Newcomer();
};

/// Steers the player's car along the road with one finger on the dial, as a person would: it sees the road, and
/// touches nothing but the screen.
class Driver {
public:
    explicit Driver(DrivingStyle style = {}) : style(style) {}
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver() { Lift(); }

    /// The race's player car, once there is one.
    static Car* PlayerCar();

    /// Moves the finger for the next frame. It is down from the start of the race to the car's finish.
    void Steer();

private:
    float WantedHeading(const Car& car) const;
    void Lift();

    DrivingStyle style;
    bool isTouching = false;
    float fingerTurn = 0;  ///< degrees from the view's direction
};

}  // namespace vt
