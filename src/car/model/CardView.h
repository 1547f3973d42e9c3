#pragma once

#include "platform/core/math/Types.h"

namespace vt {

/// Where a car's card picture is seen from: ahead of the car and to its right, a little above it. The car stands on the
/// origin and faces +z.
inline constexpr Vec3 kCardEye{8.2f, 4.1f, 8.6f};
inline constexpr Vec3 kCardLookAt{0, 0.6f, 0};

/// Which way the car's nose points in its card picture: 1 to the right, -1 to the left. An eye on the car's +x side
/// sees the nose to its right.
inline constexpr float kCardNose = kCardEye.x > kCardLookAt.x ? 1.f : -1.f;

}  // namespace vt
