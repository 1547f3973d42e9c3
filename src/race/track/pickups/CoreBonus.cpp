/*
 * Place ties the bonus to a track and fixes its offset from the middle of the road; from then on
 * OnFrame spins it and Creep carries it along. The first car to touch it starts Collect, which
 * hides MainObject and so stops both.
 */
#include "race/track/pickups/CoreBonus.h"

#include <algorithm>

#include "car/Car.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Physics.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "race/track/Track.h"

namespace vt {

VT_CLASS(CoreBonus, Component, RotationSpeed, RotationOffset, Speed, OwnCollider, MainObject, CollectEffect);

namespace {

constexpr float kWallProbeMetres = 1000;
constexpr float kShareOfWayToWall = 0.9f;
constexpr float kLeastAdvanceT = 0.001f;
constexpr float kAimAheadT = 0.01f;

}  // namespace

void CoreBonus::OnWake() {
    CollectEffect->GetNode().SetActive(false);
}

void CoreBonus::Place(Ref<Track> onTrack, float at) {
    track = onTrack;
    t = at;

    Node& node = GetNode();
    const Vec3 middle = track->GetPathPoint({t});
    // The rotation must be set before the probes below, which take left and right from the node.
    node.SetRotation(RotationFacing(track->GetPathPoint({t}, kLeastAdvanceT) - middle));

    const auto towardsWall = [&](Vec3 direction) {
        const auto wall = Physics::CastRay(middle, direction, kWallProbeMetres, LayerMask::Of(Layers::Named("Side")));
        // A side with no wall in reach counts as the middle of the road itself.
        return wall ? (wall->point - middle) * kShareOfWayToWall : Vec3(0);
    };
    // With walls 10 metres off on both sides the ends are -9 and 9, so the draw lands between -4.5
    // and 4.5.
    offset = Lerp(towardsWall(-node.Right()), towardsWall(node.Right()), Random::Float(0.25f, 0.75f));
    node.SetPosition(middle + offset);
}

void CoreBonus::OnFrame() {
    if (!MainObject->IsActive()) {
        return;
    }

    GetNode().SetLocalEuler({0, RotationOffset + RotationSpeed * Time::Now(), 0});
    if (track) {
        Creep();
    }
}

void CoreBonus::Creep() {
    // The path is followed along the middle, so the offset comes off first and goes back on at the
    // end.
    const Vec3 onRoad = GetNode().Position() - offset;
    const Vec3 ahead = Normalized(track->GetPathPoint({t}, kAimAheadT) - onRoad);
    const ZPathPoint next = track->EstimatePoint(onRoad + ahead * Speed * Time::Delta());
    // Grows a little every frame, so the point aimed at moves on even where the estimate stands
    // still or falls back.
    t = std::max(t + kLeastAdvanceT, next.t);
    GetNode().SetPosition(track->GetPathPoint(next) + offset);
}

void CoreBonus::OnOverlapBegin(Collider& other) {
    const Ref<Car> car = other.GetNode().GetInParents<Car>();
    if (!car || Collected) {
        return;
    }

    OwnCollider->SetEnabled(false);
    StartRoutine(Collect());
    if (car->IsPlayer()) {
        car->Boost();
    }
}

Routine CoreBonus::Collect() {
    Collected = true;
    MainObject->SetActive(false);
    CollectEffect->GetNode().SetActive(true);
    Audio::Play("Ring", {.position = GetNode().Position()});

    // The node stays on until the effect has had its time.
    co_await Seconds(CollectEffect->duration);
    GetNode().SetActive(false);
}

}  // namespace vt
