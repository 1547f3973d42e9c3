#pragma once

#include <array>

#include "platform/core/math/Bounds.h"

namespace vt {

/// The space that a camera sees. Build it once a frame and test many things against it.
/// The tests never miss what is in view, but may accept something just outside a corner.
class Frustum {
public:
    /// From projection * view, with depth running from -1 to 1.
    explicit Frustum(const Mat4& worldToClip);

    bool Overlaps(const Bounds& box) const;
    bool OverlapsSphere(Vec3 center, float radius) const;

private:
    struct Plane {
        Vec3 inward;  ///< of unit length
        float offset = 0;

        float DepthOf(Vec3 point) const { return glm::dot(inward, point) + offset; }
    };

    std::array<Plane, 6> planes;
};

}  // namespace vt
