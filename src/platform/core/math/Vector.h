#pragma once

#include <cmath>

#include "platform/core/math/Scalar.h"
#include "platform/core/math/Types.h"

/// What glm lacks, or answers with a NaN: everything here is safe with zero, parallel and opposite vectors.
/// For the rest use glm::dot, glm::cross, glm::length and glm::distance. Angles are in degrees.
namespace vt {

/// A vector this short has no direction.
inline constexpr float kNegligibleLength = 1e-5f;

template <glm::length_t N>
float LengthSquared(glm::vec<N, float> vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or zero when there is no direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > kNegligibleLength ? vector / length : glm::vec<N, float>(0);
}

/// Less than kNegligibleLength apart.
template <glm::length_t N>
bool Approximately(glm::vec<N, float> a, glm::vec<N, float> b) {
    return LengthSquared(a - b) < kNegligibleLength * kNegligibleLength;
}

template <glm::length_t N>
glm::vec<N, float> LerpUnclamped(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return from + (to - from) * t;
}

template <glm::length_t N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector / length * maxLength : vector;
}

/// Lands exactly on the target once it is within `maxStep`.
template <glm::length_t N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> point, glm::vec<N, float> target, float maxStep) {
    return glm::distance(point, target) <= maxStep ? target : point + ClampLength(target - point, maxStep);
}

/// From 0 to 180; 0 when either vector is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);

/// Angle, negative when the turn is clockwise on a screen whose y points up.
float SignedAngle(Vec2 from, Vec2 to);

/// Angle, negative when the turn runs against `axis`. About kUp, a turn to the right is positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The heading of a direction seen from above, in (-180, 180]: 0 is forward and 90 is right.
inline float YawOf(Vec3 direction) {
    return ToDegrees(std::atan2(direction.x, direction.z));
}

/// The part of `vector` along `direction`, which may have any length.
Vec3 Project(Vec3 vector, Vec3 direction);

/// The part of `vector` across `normal`, which may have any length.
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);

/// The unit axis of the shortest turn between two directions. Parallel and opposite ones have many: the most upright
/// is chosen, so that a car turns round rather than over.
Vec3 TurnAxis(Vec3 from, Vec3 to);

/// Swings from one direction to the other at an even rate while blending the length; `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Turns by at most `maxDegrees`, and brings the length at most `maxLengthStep` nearer to the target's.
Vec3 TurnTowards(Vec3 vector, Vec3 target, float maxDegrees, float maxLengthStep = 0);

/// The scalar Damp for a point: the speed limit and the stop at the target apply to the motion as a whole.
Vec2 Damp(Vec2 point, Vec2 target, Vec2& velocity, float smoothSeconds, float stepSeconds, float maxSpeed = kInfinity);
Vec3 Damp(Vec3 point, Vec3 target, Vec3& velocity, float smoothSeconds, float stepSeconds, float maxSpeed = kInfinity);

}  // namespace vt
