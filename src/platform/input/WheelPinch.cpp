/*
 * Spends wheel travel as a two-finger pinch: Turn adds to `travelLeft`, and Step uses it up over
 * the following frames. Land puts the fingers down around the mouse, Glide moves them by a share
 * of what is left, and both write the touches through Place. Travel that outlasts one pinch makes
 * a later Step land again.
 */
#include "platform/input/WheelPinch.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"

namespace vt {
namespace {

constexpr int kFirstFinger = 100;
constexpr float kStartReachScreens = 0.4f;
constexpr float kLeastReachScreens = 0.05f;
constexpr float kNotchScreens = 0.06f;
constexpr float kGlidePerSecond = 18;
constexpr float kArrivedPixels = 0.5f;

}  // namespace

void WheelPinch::Turn(float notches, Vec2 point) {
    mouse = point;
    travelLeft += notches * kNotchScreens * Screen::Size().y;
}

std::span<const Touch> WheelPinch::Step(float seconds) {
    if (down) {
        Glide(seconds);
    } else if (std::abs(travelLeft) >= kArrivedPixels) {
        Land();
    } else {
        return {};
    }
    return fingers;
}

void WheelPinch::Land() {
    down = true;
    center = mouse;
    reach = kStartReachScreens * Screen::Size().y;
    Place(Touch::Phase::Began);
}

void WheelPinch::Glide(float seconds) {
    // Fingers that have met lift, and land apart again for the rest of the way.
    const float roomToClose = reach - kLeastReachScreens * Screen::Size().y;
    // On a screen 1000 pixels high the fingers land 400 from the centre, so they can close by 350
    // before they lift.
    if (std::abs(travelLeft) < kArrivedPixels || (travelLeft < 0 && roomToClose < kArrivedPixels)) {
        down = false;
        return Place(Touch::Phase::Ended);
    }

    // The exponential keeps the glide independent of the frame rate: 60 pixels left and 1/60
    // second give 60 * (1 - e^-0.3), about 15.6.
    const float step = std::max(travelLeft * (1 - std::exp(-kGlidePerSecond * seconds)), -roomToClose);
    reach += step;
    travelLeft -= step;
    Place(Touch::Phase::Held);
}

void WheelPinch::Place(Touch::Phase phase) {
    for (const int index : {0, 1}) {
        const Vec2 position = center + Vec2(0, index == 0 ? -reach : reach);
        // On landing, `fingers` still holds the previous pinch, whose positions must not count as
        // movement.
        const Vec2 delta = phase == Touch::Phase::Began ? Vec2() : position - fingers[index].position;
        fingers[index] = {kFirstFinger + index, phase, position, delta, center};
    }
}

}  // namespace vt
