#include "platform/core/math/Frustum.h"

#include <algorithm>

namespace vt {

Frustum::Frustum(const Mat4& worldToClip) {
    const auto toPlane = [](Vec4 equation) {
        const Vec4 unit = equation / glm::length(Vec3(equation));
        return Plane{Vec3(unit), unit.w};
    };
    // A point is in view when its clip x, y and z each lie between -w and w.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = toPlane(rows[3] + rows[axis]);
        planes[2 * axis + 1] = toPlane(rows[3] - rows[axis]);
    }
}

bool Frustum::Overlaps(const Bounds& box) const {
    return std::ranges::none_of(planes, [&](const Plane& plane) {
        return plane.DepthOf(box.center) < -glm::dot(glm::abs(plane.inward), box.halfSize);
    });
}

bool Frustum::OverlapsSphere(Vec3 center, float radius) const {
    return std::ranges::none_of(planes, [&](const Plane& plane) { return plane.DepthOf(center) < -radius; });
}

}  // namespace vt
