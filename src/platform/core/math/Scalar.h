#pragma once

#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

/// Arithmetic on single numbers. Angles are in degrees wherever a name does not say otherwise.
namespace vt {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kFullTurnDegrees = 360;
inline constexpr float kHalfTurnDegrees = 180;

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / kHalfTurnDegrees);
}

constexpr float ToDegrees(float radians) {
    return radians * (kHalfTurnDegrees / kPi);
}

/// Unlike std::clamp, safe with limits that come from data and may cross: `low` is tested first.
template <typename Number>
constexpr Number Clamp(Number value, std::type_identity_t<Number> low, std::type_identity_t<Number> high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// -1 or 1; zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Stops at the ends when `t` leaves [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` to `to`, in [0, 1]; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Lands exactly on the target once it is within `maxStep`.
float MoveTowards(float value, float target, float maxStep);

/// Wraps into [0, length), negative values too; 0 when there is no length.
float Repeat(float value, float length);

/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shorter turn between two angles, in (-180, 180].
float AngleDelta(float from, float to);

/// Blends the shorter way round. The result is not wrapped, so it never jumps.
float LerpAngle(float from, float to, float t);

/// One step of a critically damped spring, which closes in on the target in about `smoothSeconds` and never passes it.
/// The caller keeps `velocity` from step to step.
float Damp(float value, float target, float& velocity, float smoothSeconds, float stepSeconds,
           float maxSpeed = kInfinity);

/// Damp, the shorter way round.
float DampAngle(float angle, float target, float& velocity, float smoothSeconds, float stepSeconds,
                float maxSpeed = kInfinity);

/// Casts that are defined for every input: they cut towards zero, stop at the type's limits, and give 0 for a NaN.
int32_t TruncateToInt(double value);
int64_t TruncateToInt64(double value);

/// Halves go to the even neighbour. The integer forms are guarded like TruncateToInt.
float Round(float value);
int32_t RoundToInt(double value);
int64_t RoundToInt64(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);

/// Two's-complement arithmetic for hashes and seeds, where overflow is meant.
constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} + b);
}

constexpr int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} - b);
}

constexpr int32_t WrappingMultiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} * b);
}

}  // namespace vt
