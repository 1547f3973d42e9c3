/*
 * Builds world-space convex shapes from local sizes and the node's scale, which is read afresh on
 * each call.
 */
#include "platform/physics/ConvexColliders.h"

#include <algorithm>

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(BoxCollider, Collider, size, center);
VT_CLASS(SphereCollider, Collider, radius, center);
VT_CLASS(CapsuleCollider, Collider, radius, length, center);

void BoxCollider::SetBox(Vec3 newSize, Vec3 newCenter) {
    size = newSize;
    center = newCenter;
    OnFieldsChanged();
}

Collider::Shape BoxCollider::WorldShape() const {
    // A mirrored node has a negative scale: size 2 at scale -3 still gives a half size of 3.
    return Convex{PoseAt(center), glm::abs(size * GetNode().Scale()) / 2.f};
}

Collider::Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetNode().Scale());
    return Convex{PoseAt(center), {}, radius * std::max({scale.x, scale.y, scale.z})};
}

Collider::Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetNode().Scale());
    const float worldRadius = radius * std::max(scale.x, scale.y);
    // The tips include the radius, so length 2 and radius 0.5 leave 0.5 each way from the centre.
    // A capsule shorter than its width becomes a sphere.
    return Convex{PoseAt(center), kForward * std::max(length * scale.z / 2 - worldRadius, 0.f), worldRadius};
}

}  // namespace vt
