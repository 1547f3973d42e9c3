/*
 * Turns ray and capsule casts into searches of the collider tree. Each cast gives the tree a
 * starting box, a heading and a test, and the tree calls that test with a shape and a distance
 * limit.
 */
#include "platform/physics/Physics.h"

#include "platform/core/math/Vector.h"
#include "platform/physics/geometry/TriangleMesh.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace vt {

std::optional<CastHit> Physics::CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    // Normalizing makes distances along the ray metres, whatever length the caller's direction
    // has.
    const Ray ray{origin, Normalized(direction)};
    const auto test = [&](const Collider::Shape& shape, float within) {
        const Convex* convex = std::get_if<Convex>(&shape);
        return convex != nullptr ? convex->HitBy(ray, within)
                                 : std::get<const TriangleMesh*>(shape)->HitBy(ray, within);
    };
    // A ray has no thickness, so its starting box is just the origin.
    return PhysicsWorld::Get().Colliders().Cast({origin}, ray.direction, maxDistance, layers, test);
}

std::optional<CastHit> Physics::CastCapsule(Vec3 oneEnd, Vec3 otherEnd, float radius, Vec3 direction, float maxDistance,
                                            LayerMask layers) {
    const Convex capsule = Convex::Capsule(oneEnd, otherEnd, radius);
    const Vec3 heading = Normalized(direction);
    const auto test = [&](const Collider::Shape& shape, float within) {
        const Convex* convex = std::get_if<Convex>(&shape);
        // Convex shapes are met by sweeping the capsule towards them, while a mesh tests the
        // moving capsule against its own triangles.
        return convex != nullptr ? capsule.SweepTo(*convex, heading, within)
                                 : std::get<const TriangleMesh*>(shape)->HitBy(capsule, heading, within);
    };
    return PhysicsWorld::Get().Colliders().Cast(capsule.Box(), heading, maxDistance, layers, test);
}

void Physics::SetSimulating(bool value) {
    PhysicsWorld::Get().simulates = value;
}

}  // namespace vt
