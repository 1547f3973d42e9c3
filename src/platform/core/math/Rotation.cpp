/*
 * Builds, measures and blends rotations as quaternions. Most builders end in RotationAbout, which
 * absorbs zero axes, so degenerate directions yield no rotation instead of NaN. A quaternion and
 * its negation are the same rotation, which the measuring and blending code must allow for.
 */
#include "platform/core/math/Rotation.h"

#include <cmath>

#include "platform/core/math/Vector.h"

namespace vt {
namespace {

/// With a smaller cosine of the pitch, yaw and roll apart are only rounding noise.
constexpr double kVerticalCosine = 1e-5;

/// Rounding leaves about this much on an angle of zero, which would otherwise read as nearly 360.
constexpr float kNoiseDegrees = 5e-5f;

float ToEulerAngle(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return std::abs(degrees) < kNoiseDegrees ? 0 : Repeat(degrees, kFullTurnDegrees);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    return RotationAbout(kUp, degrees.y) * RotationAbout(kRight, degrees.x) * RotationAbout(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    // Doubles keep the small cosines near vertical meaningful for the test below.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 up = axes[1];
    const glm::dvec3 forward = axes[2];

    const double pitchCosine = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    const float pitch = ToEulerAngle(std::atan2(-forward.y, pitchCosine));
    if (pitchCosine < kVerticalCosine) {
        // Near vertical, forward.x, forward.z, right.y and up.y all shrink towards zero, so yaw is
        // read from the right axis with roll taken as 0.
        return {pitch, ToEulerAngle(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, ToEulerAngle(std::atan2(forward.x, forward.z)), ToEulerAngle(std::atan2(right.y, up.y))};
}

Quat RotationAbout(Vec3 axis, float degrees) {
    const Vec3 unitAxis = Normalized(axis);
    return unitAxis == Vec3(0) ? glm::identity<Quat>() : glm::angleAxis(ToRadians(degrees), unitAxis);
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    return RotationAbout(TurnAxis(from, to), Angle(Normalized(from), Normalized(to)));
}

Quat RotationFacing(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    // Projecting again removes the rounding left along z when `up` is nearly parallel to it. If
    // nothing remains, `up` cannot settle the roll and the shortest turn is used.
    const Vec3 x = Normalized(ProjectOnPlane(glm::cross(Normalized(up), z), z));
    if (x == Vec3(0)) {
        return RotationBetween(kForward, z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The absolute w picks the shorter of the two equal forms, and atan2 stays accurate for tiny
    // angles, where an arc cosine would not.
    return ToDegrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(Quat from, Quat to, float t) {
    // Flips the target to the form on the same side as `from`, or the blend would go the long way
    // round.
    const Quat nearerTwin = to * Sign(glm::dot(from, to));
    return glm::normalize(from + (nearerTwin - from) * Clamp01(t));
}

Quat TurnTowards(Quat rotation, Quat target, float maxDegrees) {
    const float angle = Angle(rotation, target);
    // With 90 degrees to go and a limit of 30, this slerps a third of the way.
    return angle <= maxDegrees ? target : Slerp(rotation, target, maxDegrees / angle);
}

}  // namespace vt
