#pragma once

#include <optional>

#include "platform/core/math/Scalar.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

namespace vt {

struct CastHit : SurfaceHit {
    Ref<Collider> collider;
};

/// Asks what lies in a direction. Casts see every collider where its node is now, triggers too, and give the nearest
/// hit. They pass the backs of triangles, and any box, sphere, capsule or triangle that they overlap at the start.
/// A direction may have any length; a zero one finds nothing.
class Physics {
public:
    static std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                          LayerMask layers = {});

    /// The ends are the centres of the capsule's two half spheres.
    static std::optional<CastHit> CastCapsule(Vec3 oneEnd, Vec3 otherEnd, float radius, Vec3 direction,
                                              float maxDistance, LayerMask layers = {});

    /// While this is off no body moves and no contact is reported. Casts and the components' physics steps go on.
    static void SetSimulating(bool value);
};

}  // namespace vt
