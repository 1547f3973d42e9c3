#pragma once

#include "platform/core/math/Types.h"

namespace vt {

/// A half-line, for aiming and picking.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< of unit length

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace vt
