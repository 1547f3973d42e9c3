/*
 * Measures, projects, turns and damps vectors, with a fallback wherever a direction is missing.
 * The 2D angle functions lift their input to z = 0 and share the 3D code. Slerp and TurnTowards
 * treat direction and length separately: TurnAxis supplies an axis, DirectionTurnedBy rotates a
 * unit vector about it, and the length is blended on its own. Both Damp overloads run through
 * DampPoint, the vector counterpart of the scalar Damp.
 */
#include "platform/core/math/Vector.h"

#include <cmath>

#include "platform/core/math/Spring.h"

namespace vt {
namespace {

constexpr float kSmallestLengthProduct = 1e-15f;

bool HasDirection(Vec3 vector) {
    return glm::length(vector) > kNegligibleLength;
}

Vec3 DirectionTurnedBy(Vec3 from, Vec3 to, float degrees) {
    return glm::angleAxis(ToRadians(degrees), TurnAxis(from, to)) * Normalized(from);
}

template <typename Vector>
Vector DampPoint(Vector point, Vector target, Vector& velocity, SpringStep spring, float maxSpeed) {
    const Vector stretch = ClampLength(point - target, spring.MaxStretch(maxSpeed));
    // ClampLength returns its input untouched when the limit does not bite, so this exact
    // comparison tells whether the target itself can be the anchor.
    const Vector anchor = stretch == point - target ? target : point - stretch;
    const Vector result = anchor + spring.Relax(stretch, velocity);

    // Positive once the result lies beyond the plane through the target that faces the starting
    // point. From (0, 0) to (10, 0), a result of (11, 3) gives 10 and stops, despite its sideways
    // drift.
    const bool passedTarget = glm::dot(target - point, result - target) > 0;
    if (passedTarget) {
        velocity = Vector(0);
        return target;
    }
    return result;
}

}  // namespace

float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3(a, 0), Vec3(b, 0));
}

float Angle(Vec3 a, Vec3 b) {
    // Squared lengths are compared with the squared limit, which spares two square roots.
    if (LengthSquared(a) * LengthSquared(b) < kSmallestLengthProduct * kSmallestLengthProduct) {
        return 0;
    }
    // The arc cosine of the dot product cannot tell small angles apart.
    return ToDegrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), kForward);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Exactly opposite vectors have a zero cross product, which Sign counts as positive, so they
    // give 180.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vec3 Project(Vec3 vector, Vec3 direction) {
    const float lengthSquared = LengthSquared(direction);
    if (lengthSquared < std::numeric_limits<float>::min()) {
        return Vec3(0);
    }
    // Dividing by the squared length makes up for a direction that is not a unit vector: (3, 4, 0)
    // along (2, 0, 0) gives (3, 0, 0).
    return direction * glm::dot(vector, direction) / lengthSquared;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

Vec3 TurnAxis(Vec3 from, Vec3 to) {
    const Vec3 direction = Normalized(from);
    // Parallel or opposite directions leave no usable cross product, so kUp is tried next: turning
    // from forward to backward goes about the vertical. If `from` is itself vertical, that
    // vanishes too and kRight remains.
    for (const Vec3& candidate : {glm::cross(direction, Normalized(to)), kUp}) {
        // Rounding tilts the cross product of nearly opposite directions, so it is squared up as well.
        const Vec3 axis = ProjectOnPlane(candidate, direction);
        if (HasDirection(axis)) {
            return glm::normalize(axis);
        }
    }
    return kRight;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (!HasDirection(from) || !HasDirection(to)) {
        return Lerp(from, to, t);
    }
    // Halfway between lengths 2 and 4 that are 90 degrees apart, this turns 45 degrees and gives
    // length 3.
    return DirectionTurnedBy(from, to, Angle(from, to) * Clamp01(t)) * Lerp(glm::length(from), glm::length(to), t);
}

Vec3 TurnTowards(Vec3 vector, Vec3 target, float maxDegrees, float maxLengthStep) {
    if (!HasDirection(vector) || !HasDirection(target)) {
        return MoveTowards(vector, target, maxLengthStep);
    }
    const bool arrives = Angle(vector, target) <= maxDegrees;
    // On arrival the target's own direction is used, which avoids both overshoot and the rounding
    // of a rotation.
    const Vec3 direction = arrives ? Normalized(target) : DirectionTurnedBy(vector, target, maxDegrees);
    return direction * MoveTowards(glm::length(vector), glm::length(target), maxLengthStep);
}

Vec2 Damp(Vec2 point, Vec2 target, Vec2& velocity, float smoothSeconds, float stepSeconds, float maxSpeed) {
    return DampPoint(point, target, velocity, SpringStep(smoothSeconds, stepSeconds), maxSpeed);
}

Vec3 Damp(Vec3 point, Vec3 target, Vec3& velocity, float smoothSeconds, float stepSeconds, float maxSpeed) {
    return DampPoint(point, target, velocity, SpringStep(smoothSeconds, stepSeconds), maxSpeed);
}

}  // namespace vt
