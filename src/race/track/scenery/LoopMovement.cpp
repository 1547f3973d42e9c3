/*
 * Moves the node in each frame, in one of two ways, depending on whether movementTrack is set.
 * OnStart records the node's place on the path and the pose of the track's node, and FollowTrack
 * later measures from these. Without a track, Drift needs only the speed and any animator found
 * below the node.
 */
#include "race/track/scenery/LoopMovement.h"

#include "platform/animation/Animator.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Time.h"
#include "race/track/Track.h"

namespace vt {

VT_CLASS(LoopMovement, Component, speed, time, movementTrack);

namespace {

constexpr float kLookAheadMetres = 3;

}  // namespace

void LoopMovement::OnStart() {
    if (!movementTrack) {
        anim = GetNode().GetInChildren<Animator>();
        return;
    }

    // The path has to be generated before a point on it can be estimated.
    movementTrack->GenerateSimple();
    zpp = movementTrack->EstimatePoint(GetNode().Position());
    offset = GetNode().Position() - movementTrack->GetPathPoint(zpp);
    startingPos = movementTrack->GetNode().Position();
    startingRot = movementTrack->GetNode().Forward();
}

void LoopMovement::OnFrame() {
    if (movementTrack) {
        FollowTrack();
    } else {
        Drift();
    }
}

void LoopMovement::Drift() {
    Node& node = GetNode();
    // The rotation turns speed from the node's own axes to its parent's, in which the local
    // position is measured.
    node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * speed * Time::Delta());
    if (anim) {
        anim->SetFloat("Random", Random::Fraction());
    }
}

void LoopMovement::FollowTrack() {
    zpp.t = Repeat(zpp.t + time * Time::Delta(), 1);

    const Node& carrier = movementTrack->GetNode();
    const Quat turn = RotationBetween(startingRot, carrier.Forward());
    const Vec3 onPath = movementTrack->GetPathPoint(zpp);
    // Rebuilt from the recorded start rather than added up, so if the carrier moves by 10 without
    // turning, the node moves by the same 10.
    GetNode().SetPosition(carrier.Position() + turn * (onPath + offset - startingPos));

    const Vec3 ahead = movementTrack->GetPathPoint(zpp, kLookAheadMetres / movementTrack->PathLength) - onPath;
    // A zero vector has no direction to face, so the last rotation is kept.
    if (ahead != Vec3(0)) {
        GetNode().SetRotation(RotationFacing(turn * ahead));
    }
}

}  // namespace vt
