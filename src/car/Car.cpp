/*
 * Connects the engine's callbacks to the car's own routines and gates them by the state they need.
 * A physics step runs only once `Inited` and `LevelApplied` both hold, and contacts count only
 * between the start and the finish, while the frame callback passes straight through because
 * RunFrame makes its own checks. It also binds the card and answers the questions about velocity
 * and time that the driving code asks.
 */
#include "car/Car.h"

#include "car/presentation/CarAudio.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "rendering/BetterTrail.h"
#include "rendering/CarToRoadEffects.h"
#include "rendering/SpotLightHelper.h"

namespace vt {

VT_CLASS(Car, MPBehaviour, Config, resource, body, CarCollider, CenterOfMass, CarNose, AntiStutter, controlIndicator,
         Control, Visuals, CarBody, CarFrontWheels, CarBackWheels, Audio, HitEffect, BoostParticles, OverDriveParticles,
         GroundLights, trails, SSR, HeadLights, SuspensionAngle, SuspensionAngleFB, BoostEaseInTime, maxControlAngle,
         trackAngleLimit, minTrackControlAngle, maxTrackControlAngle, CarView3DCameraDistModifier,
         CarView3DHeightModifier);

void Car::OnWake() {
    MPBehaviour::OnWake();
    Wake();
}

void Car::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);
    CorrectConfig();
    // The exchange reads and sets the flag in one step, so a later Assign binds its card but
    // leaves the driving values alone.
    if (!std::exchange(LevelApplied, true)) {
        ApplyCard(*card);
    }
}

void Car::OnPhysicsStep() {
    if (Inited && LevelApplied) {
        RunPhysicsStep();
    }
}

void Car::OnLateFrame() {
    RunFrame();
}

void Car::OnDisable() {
    if (!std::exchange(puffingSmoke, {}).empty()) {
        SetSmokeEmission(0, 0, 0);
    }
}

void Car::OnDestroy() {
    MPBehaviour::OnDestroy();
    Release();
}

void Car::OnCollisionBegin(const Collision& collision) {
    if (IsRacing()) {
        HandleCollision(collision);
    }
}

void Car::OnCollisionGoesOn(const Collision& collision) {
    if (IsRacing()) {
        NudgeRecordedRun(collision);
    }
}

void Car::OnEditContacts(Collider& other, std::span<ContactPoint> points) {
    // The opponent pushes through the player's centre of mass, so that a bump can never spin the player round.
    const Ref<Car> otherCar = other.GetNode().GetInParents<Car>();
    // The slot tested is the other car's, not this one's. A collider outside a car, or one of the
    // player's, keeps its points.
    if (otherCar && otherCar->idx > 0) {
        for (ContactPoint& point : points) {
            point.position = body->WorldCenterOfMass();
        }
    }
}

void Car::CorrectConfig() {
    Config = CarConfig::GetCardSafe(Config->EType);
}

Vec3 Car::Velocity() const {
    return IsReplayControlled ? kinematicVelocity : body->Velocity();
}

// With a start at 100, a clock of 103.5 gives 3.5.
float Car::TimeFromStart() const {
    return started ? Time::Now() - RaceStartTime : 0;
}

const bool Car::forgotten = Engine::RestoreAtEnd(LastOpponentUAD);

}  // namespace vt
