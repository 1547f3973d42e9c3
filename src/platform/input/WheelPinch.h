#pragma once

#include <array>
#include <span>

#include "platform/input/Input.h"

namespace vt {

/// Turns the notches of a mouse wheel into two fingers that glide apart or together. The first is the lower one, so
/// a list that follows it scrolls the way a wheel is expected to scroll.
class WheelPinch {
public:
    void Turn(float notches, Vec2 point);
    /// Drops the travel that is left, so that the fingers lift.
    void Stop() { travelLeft = 0; }

    /// The fingers of the next frame: two or none.
    std::span<const Touch> Step(float seconds);

private:
    void Land();
    void Glide(float seconds);
    void Place(Touch::Phase phase);

    std::array<Touch, 2> fingers;
    bool down = false;
    Vec2 mouse;
    Vec2 center;
    float reach = 0;       ///< pixels from the centre to each finger
    float travelLeft = 0;  ///< pixels that `reach` has yet to grow
};

}  // namespace vt
