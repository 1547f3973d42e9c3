/*
 * Maps a share of time to a share of progress. Only the "in" shapes are written out; the "out" and
 * "in-out" forms are derived from them by mirroring, so a new shape needs just its slow-start
 * half.
 */
#include "platform/core/math/Easing.h"

#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

/// The strength at which the overshoot peaks at 10 %.
constexpr float kBackStrength = 1.70158f;

using Shape = float (*)(float);

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below zero before t reaches about 0.63; mirrored by Out, that dip becomes the overshoot
// above 1.
float Back(float t) {
    return t * t * (t + kBackStrength * (t - 1));
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

// Each half runs the shape at double speed and half height, meeting at 0.5. With Quad, 0.25 gives
// 0.125 and 0.75 gives 0.875.
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Ease(Easing easing, float t) {
    t = Clamp01(t);
    switch (easing) {
        case Easing::Linear:
            break;
        case Easing::Smooth:
            return t * t * (3 - 2 * t);
        case Easing::InQuad:
            return Quad(t);
        case Easing::OutQuad:
            return Out(Quad, t);
        case Easing::InOutQuad:
            return InOut(Quad, t);
        case Easing::InCubic:
            return Cubic(t);
        case Easing::OutCubic:
            return Out(Cubic, t);
        case Easing::InOutCubic:
            return InOut(Cubic, t);
        case Easing::OutBack:
            return Out(Back, t);
    }
    return t;
}

}  // namespace vt
