#pragma once

#include <optional>

#include "platform/core/math/Vector.h"

namespace vt {

class Car;
class DonutStage;

/// How a driver reads the road and moves the finger.
struct DrivingStyle {
    float lookAheadMetres = 12;      ///< aims at the road this far ahead,
    float lookAheadSeconds = 0.55f;  ///< and further by this much of its travel
    /// The nose is pointed past the target by this share of the slide, since the car travels wide of where it points.
    float slideAllowance = 0.5f;
    float reactionSeconds = 0;   ///< the finger follows the wanted heading this late
    bool passes = false;         ///< changes lanes to pass the traffic and the opponent, rather than running into them
    bool circlesDonuts = false;  ///< drives round each ring of markers on the way until it has paid all it pays

    /// Sees only the road in front of the bonnet, steers late and takes the middle of the road whatever is on it: a
    /// player in the first races.
    static DrivingStyle Newcomer();
    /// Steers at once, and passes whatever is slower.
    static DrivingStyle Skilled();
    /// Stops at each ring of markers to circle it, for the tokens of an event stage.
    static DrivingStyle DonutHunter();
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
    float WantedHeading(const Car& car);
    /// A point on a circle round the nearest ring that still pays, a little ahead of the car, or none away from one.
    std::optional<Vec3> DonutTarget(const Car& car);
    /// Metres to the right of the road's middle at which to pass what lies ahead, or none to keep to the middle.
    std::optional<float> PassingLine(const Car& car);
    void Lift();

    DrivingStyle style;
    bool isTouching = false;
    float fingerTurn = 0;  ///< degrees from the view's direction
    std::optional<float> line;
    const DonutStage* circling = nullptr;
    float circlingSide = 1;  ///< 1 round to the right, -1 to the left
};

}  // namespace vt
