/*
 * Answers questions about a collider's shape and reports its changes to the physics world's
 * collider tree. Derived classes supply WorldShape, and the queries here work on either kind of
 * shape it returns.
 */
#include "platform/physics/Collider.h"

#include "platform/core/reflect/Describe.h"
#include "platform/physics/geometry/TriangleMesh.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace vt {

VT_CLASS(Collider, Component, trigger, friction, editsContacts);

void Collider::SetTrigger(bool value) {
    trigger = value;
    OnFieldsChanged();
}

Bounds Collider::WorldBounds() const {
    // Kept in a local because `convex` points into it.
    const Shape shape = WorldShape();
    const Convex* convex = std::get_if<Convex>(&shape);
    return convex != nullptr ? convex->Box() : std::get<const TriangleMesh*>(shape)->Box();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Shape shape = WorldShape();
    const Convex* convex = std::get_if<Convex>(&shape);
    return convex != nullptr ? convex->ClosestPoint(point) : std::get<const TriangleMesh*>(shape)->ClosestPoint(point);
}

void Collider::OnFieldsChanged() {
    // Only running colliders are in the tree; one that is enabled later is added then.
    if (IsRunning()) {
        PhysicsWorld::Get().Colliders().NoteChanged(*this);
    }
}

// Scale affects only where the point lands, so each shape must scale its own measures.
RigidPose Collider::PoseAt(Vec3 localPoint) const {
    return {GetNode().PointToWorld(localPoint), GetNode().Rotation()};
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Colliders().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Colliders().Remove(*this);
}

void Collider::OnMoved() {
    PhysicsWorld::Get().Colliders().NoteMoved(*this);
}

}  // namespace vt
