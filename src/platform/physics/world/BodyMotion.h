#pragma once

#include "platform/physics/geometry/Convex.h"

namespace vt {

/// A body as contacts see it. Without mass it is immovable.
struct BodyMotion {
    RigidPose centerOfMass;
    Vec3 velocity;
    Vec3 spin;  ///< radians a second

    float mass = 0;
    Vec3 inertia;  ///< about the body's own axes
    Vec3 moveFreedom;
    Vec3 turnFreedom;
};

}  // namespace vt
