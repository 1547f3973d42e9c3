#pragma once

#include "platform/scene/Node.h"

namespace vt {

/// A flat, walled, circular road around the origin, for physics to be tried on.
struct RingRoad {
    static constexpr float kHalfWidthMetres = 7;

    float radius;
    int segments;

    /// Nodes named Road, on the layer Ground, and Walls, on Side, each with a MeshCollider.
    Ref<Node> Build() const;

    /// The point at a share of the lap, and some metres outside the middle line. The lap starts on the x axis, heading
    /// along z, and bends to the left.
    Vec3 At(float lap, float outwards = 0) const;
};

}  // namespace vt
