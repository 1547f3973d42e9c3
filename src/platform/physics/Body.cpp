/*
 * Moves a rigid body and keeps it in agreement with its scene node. BeginStep adopts outside moves
 * of the node and turns the gathered forces into velocity, Travel advances the pose, and EndStep
 * decides whether the body sleeps. `pose` is where the body truly is, while `shown` is what the
 * node was last left at, so a node that differs from `shown` has been moved by somebody else.
 * Between steps the node may show a blended pose, which ShowTruePose undoes.
 */
#include "platform/physics/Body.h"

#include <algorithm>
#include <utility>

#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Collider.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace vt {
namespace {

// Keeps the division by mass finite when `mass` is zero or negative.
constexpr float kLeastKilograms = 1e-6f;
/// Keeps a body that is flat, or has no collider, from spinning without bound.
constexpr float kLeastHalfSizeMetres = 0.05f;
constexpr float kMostRadiansPerSecond = 20;

constexpr float kStillMetresPerSecond = 0.05f;
constexpr float kStillRadiansPerSecond = 0.1f;
constexpr float kSecondsUntilSleep = 0.5f;

// A solid box with full sides 2h has m/12 · (2h)² = m/3 · h² per side. Half sizes (1, 2, 3) and
// mass 3 give (13, 10, 5).
Vec3 InertiaOfBox(Vec3 halfSize, float mass) {
    const Vec3 squares = halfSize * halfSize;
    return Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) * (mass / 3);
}

// Also reaches colliders that belong to another Body further down, so a caller that minds must
// filter them.
void ForEachCollider(Node& top, FunctionRef<void(Collider&)> visit) {
    top.Walk(Search::Active, [&](Node& node) {
        for (Component* component : node.Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component); collider != nullptr && collider->IsRunning()) {
                visit(*collider);
            }
        }
    });
}

}  // namespace

VT_CLASS(Body, Component, mass, kinematic, useGravity, drag, turnDrag, interpolate, moveFreedom, turnFreedom,
         centerOfMass);

void Body::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) != value) {
        motion = {};
        Wake();
    }
}

void Body::SetVelocity(Vec3 value) {
    motion.velocity = value;
    Wake();
}

// While the node is where it was left, the body's own pose counts: with the node blended to x =
// 1.5 and the pose at 2, this gives 2. Once somebody puts the node at 7, it gives 7.
Vec3 Body::Position() const {
    return GetNode().Position() == shown.position ? pose.position : GetNode().Position();
}

Quat Body::Rotation() const {
    return GetNode().Rotation() == shown.rotation ? pose.rotation : GetNode().Rotation();
}

Vec3 Body::WorldCenterOfMass() const {
    return Position() + Rotation() * LocalCenterOfMass();
}

void Body::SetPosition(Vec3 position) {
    GetNode().SetPosition(position);
    FollowNode();
    // Needed when the node already shows this position as a blend: FollowNode then sees no change
    // and would leave the pose elsewhere.
    pose.position = position;
}

void Body::SetRotation(Quat rotation) {
    GetNode().SetRotation(rotation);
    FollowNode();
    pose.rotation = shown.rotation;
    // A pending TurnTo would otherwise undo this rotation in the next step.
    nextRotation.reset();
}

void Body::TurnTo(Quat rotation) {
    nextRotation = glm::normalize(rotation);
    Wake();
}

void Body::AddForceAt(Vec3 added, Vec3 point) {
    force += added;
    torque += glm::cross(point - WorldCenterOfMass(), added);
    Wake();
}

void Body::OnEnable() {
    // With all four poses equal, blending starts without a sweep from an old place.
    pose = shown = lastStep = stepBeforeIt = {GetNode().Position(), GetNode().Rotation()};
    TellColliders();
    Wake();
}

void Body::OnDisable() {
    TellColliders();
    // Left set, it would make BeginStep skip the first step after the body is enabled again.
    isInStep = false;
    if (std::exchange(isAwake, false)) {
        PhysicsWorld::Get().RemoveAwake(*this);
    }
}

void Body::OnMoved() {
    if (!isAwake && !kinematic) {
        Wake();
    }
}

void Body::Wake() {
    stillSeconds = 0;
    // The exchange adds the body to the awake list only once, and a body that is not running keeps
    // its flag clear until OnEnable wakes it.
    if (IsRunning() && !std::exchange(isAwake, true)) {
        PhysicsWorld::Get().AddAwake(*this);
    }
}

void Body::TellColliders() {
    ForEachCollider(GetNode(), [](Collider& collider) { collider.OnFieldsChanged(); });
}

const Bounds& Body::Extent() const {
    if (extent) {
        return *extent;
    }

    const RigidPose frame{GetNode().Position(), GetNode().Rotation()};
    ForEachCollider(GetNode(), [&](Collider& collider) {
        if (collider.GetNode().GetInParents<Body>().Get() != this) {
            return;
        }
        const Collider::Shape shape = collider.WorldShape();
        // Triangle meshes add nothing to the extent.
        if (const Convex* convex = std::get_if<Convex>(&shape)) {
            const Bounds box = convex->SeenFrom(frame).Box();
            // Starts from the first box instead of an empty one, which could wrongly draw in the
            // node's origin.
            extent = extent.value_or(box);
            extent->Enclose(box);
        }
    });
    return extent ? *extent : extent.emplace();
}

void Body::BeginStep(Vec3 gravity, float seconds) {
    if (std::exchange(isInStep, true)) {
        return;
    }

    FollowNode();
    // Comes after FollowNode, so a requested turn wins over a rotation set on the node.
    pose.rotation = std::exchange(nextRotation, std::nullopt).value_or(pose.rotation);
    // Even where nothing has changed, this has the body's colliders look for contacts.
    Show(pose);

    motion.centerOfMass = {WorldCenterOfMass(), pose.rotation};
    motion.mass = 0;
    if (!kinematic) {
        Accelerate(gravity, seconds);
    }
    // Cleared for kinematic bodies too, so forces never pile up until they turn dynamic.
    force = torque = {};
}

void Body::Accelerate(Vec3 gravity, float seconds) {
    motion.mass = std::max(mass, kLeastKilograms);
    motion.inertia = InertiaOfBox(glm::max(Extent().halfSize, kLeastHalfSizeMetres), motion.mass);
    motion.moveFreedom = moveFreedom;
    motion.turnFreedom = turnFreedom;

    const Vec3 acceleration = force / motion.mass + (useGravity ? gravity : Vec3());
    // At 10 m/s, a drag of 0.5 over 0.02 s leaves a factor of 0.99. The clamp makes a huge drag
    // stop the body, not reverse it. Freedom scales only the acceleration here, so a velocity set
    // on a locked axis remains; spin below loses its locked axes entirely.
    motion.velocity = (motion.velocity + acceleration * moveFreedom * seconds) * Clamp01(1 - drag * seconds);

    // The inertia is known along the body's axes, so the torque is turned into them, divided, and
    // turned back.
    const Vec3 spinUp = pose.rotation * (glm::conjugate(pose.rotation) * torque / motion.inertia);
    motion.spin = (motion.spin + spinUp * seconds) * turnFreedom * Clamp01(1 - turnDrag * seconds);
    motion.spin = ClampLength(motion.spin, kMostRadiansPerSecond);
}

void Body::Travel(float seconds) {
    if (std::exchange(isInStep, false) && !kinematic) {
        const Quat turn = RotationAbout(motion.spin, ToDegrees(glm::length(motion.spin) * seconds));
        pose.rotation = glm::normalize(turn * motion.centerOfMass.rotation);
        // The body turns about its centre of mass, and the node's place follows from that. With
        // the centre at height 5 and a local offset of (0, 1, 0), an upright node is at 4, an
        // upside-down one at 6.
        pose.position = motion.centerOfMass.position + motion.velocity * seconds - pose.rotation * LocalCenterOfMass();
        Show(pose);
    }
    stepBeforeIt = std::exchange(lastStep, pose);
}

bool Body::EndStep(float seconds) {
    const bool isStill =
        glm::length(motion.velocity) < kStillMetresPerSecond && glm::length(motion.spin) < kStillRadiansPerSecond;
    stillSeconds = isStill ? stillSeconds + seconds : 0;

    if (!kinematic && stillSeconds >= kSecondsUntilSleep) {
        // Removes the last slow drift, which would otherwise resume on waking.
        motion = {};
    }
    // A kinematic body leaves the awake list after each step, yet keeps its velocity for striking
    // others.
    isAwake = !kinematic && stillSeconds < kSecondsUntilSleep;
    return isAwake;
}

void Body::FollowNode() {
    const RigidPose now{GetNode().Position(), GetNode().Rotation()};
    // A jump also rewrites the past poses, so blending does not sweep across it. A move made
    // within a step, while awake, is left to be smoothed.
    const bool isJump = !PhysicsWorld::Get().IsStepping() || !isAwake;

    if (std::exchange(shown.position, now.position) != now.position) {
        pose.position = now.position;
        if (isJump) {
            lastStep.position = stepBeforeIt.position = now.position;
        }
    }
    if (std::exchange(shown.rotation, now.rotation) != now.rotation) {
        pose.rotation = now.rotation;
        if (isJump) {
            lastStep.rotation = stepBeforeIt.rotation = now.rotation;
        }
    }
}

void Body::Show(const RigidPose& value) {
    Node& node = GetNode();
    node.SetPosition(value.position);
    node.SetRotation(value.rotation);
    // Read back from the node, so that rounding in it is not mistaken for somebody's move.
    shown = {node.Position(), node.Rotation()};
}

void Body::ShowTruePose() {
    FollowNode();
    if (shown.position != pose.position || shown.rotation != pose.rotation) {
        Show(pose);
    }
}

void Body::ShowBlendedPose(float blend) {
    if (interpolate && !kinematic) {
        // Adopts an outside move first, which the blended pose would otherwise overwrite.
        FollowNode();
        Show({Lerp(stepBeforeIt.position, pose.position, blend), Lerp(stepBeforeIt.rotation, pose.rotation, blend)});
    }
}

}  // namespace vt
