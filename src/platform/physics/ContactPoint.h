#pragma once

#include "platform/core/math/Types.h"

namespace vt {

/// One of the places where a collider meets another.
struct ContactPoint {
    /// Surfaces this near count as touching.
    static constexpr float kTouchMetres = 0.01f;

    Vec3 position;
    Vec3 normal;    ///< the way in which the other collider pushes
    float gap = 0;  ///< metres; negative where they overlap

    bool Touches() const { return gap <= kTouchMetres; }
};

}  // namespace vt
