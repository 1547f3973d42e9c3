#pragma once

#include "platform/physics/Collider.h"

// The colliders that a moving body can have. Their measures are in the node's own space.
namespace vt {

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size; }
    Vec3 Center() const { return center; }
    void SetBox(Vec3 newSize, Vec3 newCenter = {});

    Shape WorldShape() const override;

private:
    VT_DESCRIBED;

    Vec3 size{1};
    Vec3 center;
};

/// Stays round: it takes the node's largest scale.
class SphereCollider final : public Collider {
public:
    Shape WorldShape() const override;

private:
    VT_DESCRIBED;

    float radius = 0.5f;
    Vec3 center;
};

/// Lies along the node's z axis, as a car does.
class CapsuleCollider final : public Collider {
public:
    Shape WorldShape() const override;

private:
    VT_DESCRIBED;

    float radius = 0.5f;
    float length = 2;  ///< from tip to tip
    Vec3 center;
};

}  // namespace vt
