/*
 * Declares conversions between the platform's vectors and poses and Bullet's, whose types stay
 * incomplete here.
 */
#pragma once

#include "platform/physics/geometry/Convex.h"

class btTransform;
class btVector3;

namespace vt {

btVector3 ToBullet(Vec3 vector);
btTransform ToBullet(const RigidPose& pose);
Vec3 FromBullet(const btVector3& vector);
RigidPose FromBullet(const btTransform& transform);

}  // namespace vt
