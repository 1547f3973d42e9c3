#pragma once

#include <optional>

#include "platform/physics/world/BodyMotion.h"
#include "platform/scene/Component.h"

namespace vt {

/// Lets forces and contacts move a node, together with the colliders on it and below it. Units are metres, kilograms
/// and seconds, in world space. A body that has lain still for a moment sleeps, and costs nothing until it is
/// disturbed.
///
/// Moving the node moves the body. In physics steps the node is exactly where the body is; with `interpolate`, the rest
/// of the frame sees it up to one step behind.
class Body final : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    float drag = 0;          ///< the rate at which velocity dies away, per second
    float turnDrag = 0.05f;  ///< the same for spin
    bool interpolate = false;
    Vec3 moveFreedom{1};               ///< 0 on a world axis keeps forces and contacts from moving the body along it
    Vec3 turnFreedom{1};               ///< and from turning it about that axis
    std::optional<Vec3> centerOfMass;  ///< from the node, along its axes; the middle of the colliders when unset

    /// A kinematic body goes only where it is put. It pushes others, and sets off triggers.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// A kinematic body is not moved by its velocity, but strikes others with it.
    Vec3 Velocity() const { return motion.velocity; }
    void SetVelocity(Vec3 value);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 WorldCenterOfMass() const;

    /// These move the node too, at once. Only in a physics step is the move smoothed by `interpolate`.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Has the next simulation begin by turning the body to this rotation.
    void TurnTo(Quat rotation);

    /// Acts through the next simulation.
    void AddForceAt(Vec3 added, Vec3 point);

    void OnFieldsChanged() override { Wake(); }

private:
    VT_DESCRIBED;
    friend class ColliderTree;
    friend class ContactFinder;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    void Wake();
    void TellColliders();
    /// The box around the colliders, from the node and along its axes.
    const Bounds& Extent() const;
    Vec3 LocalCenterOfMass() const { return centerOfMass ? *centerOfMass : Extent().center; }

    /// Does nothing when the step has begun already.
    void BeginStep(Vec3 gravity, float seconds);
    void Accelerate(Vec3 gravity, float seconds);
    void Travel(float seconds);
    /// False once the body has gone to sleep.
    bool EndStep(float seconds);

    void FollowNode();
    void Show(const RigidPose& value);
    void ShowTruePose();
    void ShowBlendedPose(float blend);

    bool kinematic = false;

    RigidPose pose;
    RigidPose shown;         ///< where the node was left; when it is elsewhere, somebody has moved it
    RigidPose lastStep;      ///< the pose that the last simulation ended with
    RigidPose stepBeforeIt;  ///< and the one before
    BodyMotion motion;

    Vec3 force;
    Vec3 torque;
    std::optional<Quat> nextRotation;

    mutable std::optional<Bounds> extent;
    float stillSeconds = 0;
    bool isAwake = false;
    bool isInStep = false;
};

}  // namespace vt
