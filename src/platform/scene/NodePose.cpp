/*
 * Stores a node's pose relative to its parent and derives the world pose from it. The world pose
 * is a cache: the local setters mark it stale through MarkMoved, and the next read rebuilds it in
 * ComputeWorld, going up the parents as far as needed. World setters convert their argument into
 * the parent's space and then use the local setters, so both kinds of change take the same path.
 */
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace vt {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

}  // namespace

Vec3 Node::LocalEuler() const {
    return local.euler ? *local.euler : ToEuler(local.rotation);
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(local.position, position) != position) {
        MarkMoved();
    }
}

void Node::SetLocalRotation(Quat rotation) {
    // DirectionToLocal and PointToLocal use the conjugate as the inverse, which holds for unit
    // quaternions.
    local.rotation = glm::normalize(rotation);
    local.euler.reset();
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(local.scale, scale) != scale) {
        MarkMoved();
    }
}

void Node::SetLocalEuler(Vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
    // Stored after the rotation, because SetLocalRotation clears the remembered angles. An angle
    // of -90 is kept as 270.
    local.euler = Vec3(Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360));
}

Vec3 Node::Euler() const {
    return parent == nullptr || parent->Rotation() == Quat() ? LocalEuler() : ToEuler(Rotation());
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent != nullptr ? parent->PointToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::SetEuler(Vec3 degrees) {
    if (parent == nullptr || parent->Rotation() == Quat()) {
        SetLocalEuler(degrees);
    } else {
        SetRotation(FromEuler(degrees));
    }
}

Vec3 Node::PointToLocal(Vec3 worldPoint) const {
    // Undoes the poses from the top of the scene down, each in the reverse order of ComputeWorld:
    // position, rotation, scale. With position 1, scale 2 and no rotation, 5 becomes (5 - 1) / 2 =
    // 2.
    const Vec3 inParent = parent != nullptr ? parent->PointToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(local.rotation) * (inParent - local.position), local.scale);
}

void Node::SetWorldPose(const WorldPose& pose) {
    SetPosition(Vec3(pose.matrix[3]));
    SetRotation(pose.rotation);
    // A scale of 6 below a parent scaled by 3 becomes 2.
    SetLocalScale(parent != nullptr ? DivideOrZero(pose.scale, parent->Scale()) : pose.scale);
}

void Node::ComputeWorld() const {
    Mat4 matrix = glm::mat4_cast(local.rotation);
    // Scaling the columns applies the scale before the rotation, along the node's own axes.
    matrix[0] *= local.scale.x;
    matrix[1] *= local.scale.y;
    matrix[2] *= local.scale.z;
    matrix[3] = Vec4(local.position, 1);

    if (parent != nullptr) {
        const WorldPose& above = parent->World();
        world = {above.matrix * matrix, above.rotation * local.rotation, above.scale * local.scale};
    } else {
        world = {matrix, local.rotation, local.scale};
    }
    worldIsStale = false;
}

void Node::MarkMoved() {
    // Reading a pose computes those above it, so everything below a stale node is stale already.
    if (std::exchange(worldIsStale, true)) {
        // Further moves before the next read end here, without another OnMoved.
        return;
    }

    for (Node* child : children) {
        child->MarkMoved();
    }
    Tell(&Component::OnMoved);
}

}  // namespace vt
