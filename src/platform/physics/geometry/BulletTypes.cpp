/*
 * Converts vectors and poses to Bullet's types and back.
 */
#include "platform/physics/geometry/BulletTypes.h"

#include <LinearMath/btTransform.h>

namespace vt {

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const RigidPose& pose) {
    const Quat& rotation = pose.rotation;
    // Bullet's quaternion takes w last, while the Quat built further down takes it first, so the
    // two directions list the parts differently.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

}  // namespace vt
