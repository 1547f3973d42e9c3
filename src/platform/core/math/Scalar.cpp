/*
 * Gives the scalar helpers whose work goes beyond a one-line formula. Angles pass through
 * AngleDelta, which folds a difference into the shorter turn before LerpAngle or DampAngle uses
 * it. Damp takes its spring arithmetic from SpringStep and adds the speed limit and the stop at
 * the target. The integer conversions round as doubles first and end in Saturate, so NaN and
 * out-of-range input are handled in one place.
 */
#include "platform/core/math/Scalar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/Spring.h"

namespace vt {
namespace {

constexpr float kRelativeTolerance = 1e-6f;

template <typename Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // As a double, the int64_t maximum rounds up to 2^63, which no longer fits the type, so
    // equality must saturate too.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<Integer>(value);
}

}  // namespace

bool Approximately(float a, float b) {
    // Equality comes first for two zeros, whose tolerance is 0, and for equal infinities, whose
    // difference is NaN.
    return a == b || std::abs(a - b) < kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float value, float target, float maxStep) {
    if (std::abs(target - value) <= maxStep) {
        return target;
    }
    return value + Sign(target - value) * maxStep;
}

float Repeat(float value, float length) {
    if (length <= 0) {
        return 0;
    }
    const float remainder = std::fmod(value, length);
    // fmod keeps the sign of `value`: -370 over 360 leaves -10, which becomes 350.
    const float wrapped = remainder > 0 ? remainder : remainder + length;
    // A tiny negative remainder rounds up to the length itself.
    return wrapped == length ? 0 : wrapped;
}

float PingPong(float value, float length) {
    // With length 5, a value of 7 is 2 past the peak and gives 3.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float AngleDelta(float from, float to) {
    const float delta = std::remainder(to - from, kFullTurnDegrees);
    return delta == -kHalfTurnDegrees ? kHalfTurnDegrees : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + AngleDelta(from, to) * Clamp01(t);
}

float Damp(float value, float target, float& velocity, float smoothSeconds, float stepSeconds, float maxSpeed) {
    const SpringStep spring(smoothSeconds, stepSeconds);
    const float maxStretch = spring.MaxStretch(maxSpeed);
    const float stretch = Clamp(value - target, -maxStretch, maxStretch);
    // Under a speed limit the spring pulls from a nearer point, or the value would leap most of the way.
    const float anchor = stretch == value - target ? target : value - stretch;
    const float result = anchor + spring.Relax(stretch, velocity);

    // From 0 towards 10, a result of 10.5 makes both comparisons true. Relax has already updated
    // `velocity`, so it is cleared here, or the next step would start with the old motion.
    const bool passedTarget = (target > value) == (result > target);
    if (passedTarget) {
        velocity = 0;
        return target;
    }
    return result;
}

float DampAngle(float angle, float target, float& velocity, float smoothSeconds, float stepSeconds, float maxSpeed) {
    // The target is restated next to `angle`: 350 towards 10 aims at 370, and the result is not
    // wrapped.
    return Damp(angle, angle + AngleDelta(angle, target), velocity, smoothSeconds, stepSeconds, maxSpeed);
}

int32_t TruncateToInt(double value) {
    return Saturate<int32_t>(value);
}

int64_t TruncateToInt64(double value) {
    return Saturate<int64_t>(value);
}

float Round(float value) {
    return std::nearbyint(value);
}

int32_t RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int64_t RoundToInt64(double value) {
    return TruncateToInt64(std::nearbyint(value));
}

int32_t FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int32_t CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

}  // namespace vt
