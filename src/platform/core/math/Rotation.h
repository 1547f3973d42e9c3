#pragma once

#include "platform/core/math/Types.h"

/// Building and comparing rotations, in degrees. Seen from the tip of its axis a positive turn is clockwise: yaw turns
/// to the right and pitch lowers the nose. `a * b` applies b first, and `rotation * vector` turns a vector.
namespace vt {

/// Rolls about z, then pitches about x, then yaws about y, each about the fixed axis.
Quat FromEuler(Vec3 degrees);

/// Angles in [0, 360) that give this rotation, with the pitch within 90 of level.
/// Straight up or down, roll and yaw are the same turn, and it is reported as yaw.
Vec3 ToEuler(Quat rotation);

/// The axis may have any length; a zero one gives no rotation.
Quat RotationAbout(Vec3 axis, float degrees);

/// The shortest turn between two directions; none when either is zero.
Quat RotationBetween(Vec3 from, Vec3 to);

/// Points z along `forward`, with y as near to `up` as it can be. A zero `forward` gives no rotation.
Quat RotationFacing(Vec3 forward, Vec3 up = kUp);

/// The size of the turn between two rotations, from 0 to 180.
float Angle(Quat a, Quat b);

/// Turns the shorter way at an even rate; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);

/// Like Slerp, but along the chord: cheaper, and a little faster in the middle of a wide turn.
Quat Lerp(Quat from, Quat to, float t);

/// Lands exactly on the target once it is within `maxDegrees`.
Quat TurnTowards(Quat rotation, Quat target, float maxDegrees);

}  // namespace vt
