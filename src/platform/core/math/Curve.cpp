#include "platform/core/math/Curve.h"

#include "platform/core/math/Keyframes.h"
#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

float WrapTime(const Curve& curve, float time) {
    const float start = curve.keys.front().time;
    const float end = curve.keys.back().time;
    if (time >= start && time <= end) {
        return time;
    }
    switch (time < start ? curve.before : curve.after) {
        case WrapMode::Loop:
            return start + Repeat(time - start, end - start);
        case WrapMode::PingPong:
            return start + PingPong(time - start, end - start);
        case WrapMode::Clamp:
            break;
    }
    return time;
}

/// How much more than the straight line a tangent would climb over the whole span.
float Bend(std::optional<float> tangent, float duration, float rise) {
    return tangent ? *tangent * duration - rise : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const auto [from, to, t] = SpanAt(keys, WrapTime(*this, time));
    const float duration = to.time - from.time;
    const float rise = to.value - from.value;

    // A Hermite cubic, written as the line plus a bulge so that straight and flat stretches are exact.
    const float bulge = (1 - t) * Bend(from.outTangent, duration, rise) - t * Bend(to.inTangent, duration, rise);
    return from.value + t * (rise + (1 - t) * bulge);
}

}  // namespace vt
