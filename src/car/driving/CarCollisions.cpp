/*
 * Turns contacts into their consequences. HandleCollision sorts them by layer, compares the motion
 * with `prevSpeed`, which RunFrame stored before the contact, and passes hard ones to CountHit for
 * penalties, effects and lost speed. A car that plays back a recorded run takes another path:
 * NudgeRecordedRun tells its recorder how much to hold it back, both when a contact begins and
 * while it lasts.
 */
#include <algorithm>
#include <cmath>

#include "car/driving/CarStep.h"
#include "car/presentation/CarAudio.h"
#include "events/BigEventConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreDrivingUI.h"
#include "rendering/CameraEffects.h"

namespace vt {
namespace {

// A hit counts when it costs this share of the top speed or turns the car this far, and the last one is long enough
// ago.
constexpr float kHitProtectionSeconds = 2;
constexpr float kHitSpeedShare = 0.05f;
constexpr float kHitTurnDegrees = 20;
constexpr float kHeadOnNudge = 0.95f;

// A collider with the push wall tag never matches, even on the right layer, so it causes neither
// hits nor nudges.
bool IsOn(const Collision& collision, int layer) {
    const Node& other = collision.other.GetNode();
    return other.Layer() == layer && other.Tag() != CarLayers::kPushWallTag;
}

/// A run in which two cars touched would make a strange ghost.
void Invalidate(Ref<CarRecorder> recorder, int reason) {
    // A recorder meant for debugging keeps its run valid whatever the cars touch.
    if (recorder && !recorder->IsForDebug) {
        recorder->Invalid = true;
        Console::Warning("Invalidating replay {}!", reason);
    }
}

void ShowTimePenalty(float seconds) {
    Singleton<CoreDrivingUI>::DoIfNotNull([&](CoreDrivingUI& display) {
        SetText(display.TimeBonusText, LHelp::FormatRaceTime(-seconds));
        display.TimeBonusAnimator->Trigger("Show");
    });
}

}  // namespace

void Car::HandleCollision(const Collision& collision) {
    // This stands before the layer test, so in a race replay any contact shows the effect,
    // whatever was touched and however lightly.
    if (LoadingUI::Mode == GameMode::RACEREPLAY) {
        PlayHitEffect(collision.points.front().position);
    }

    const bool isCar = IsOn(collision, CarLayers::Get().car);
    if (!isCar && !IsOn(collision, CarLayers::Get().side)) {
        return;
    }

    // This branch is for an opponent with a recorder. If it is being played back, the touch spoils
    // the recording of the car it met, unless the race has its difficulty control on.
    if (isCar && recorder && !IsPlayer()) {
        NudgeRecordedRun(collision);
        LastHitToBackTime = Time::Now();
        const Ref<ZoneRace> zoneRace = Singleton<ZoneRace>::Instance();
        if (IsReplayControlled && zoneRace && !zoneRace->DifficultyControl) {
            Invalidate(collision.other.GetNode().Get<CarRecorder>(), 1);
        }
    }

    // A played-back car takes the change of velocity that its recorder wrote; a driven one
    // compares the body with the last frame.
    const float speedLost = IsReplayControlled ? glm::length(kinematicVelocityDelta)
                                               : glm::length(prevSpeed) - glm::length(body->Velocity());
    // At a top speed of 60, losing 3.5 is a share of 0.058 and counts, while losing 2.5 is 0.042
    // and counts only if the car was also turned by more than 20 degrees. A gain in speed is
    // negative here and cannot count by itself.
    const bool isHard =
        speedLost / settings.MaxSpeed > kHitSpeedShare || Angle(prevSpeed, body->Velocity()) > kHitTurnDegrees;
    // Only CountHit sets `lastHit`, so light contacts do not prolong the protection.
    if (isHard && Time::Now() - lastHit > kHitProtectionSeconds) {
        CountHit(collision);
    }
}

// A recorded run cannot swerve, so it is held back instead, the more the straighter ahead the other car is.
void Car::NudgeRecordedRun(const Collision& collision) {
    // The full test is repeated here because OnCollisionGoesOn calls this directly, without the
    // sorting in HandleCollision.
    if (!IsReplayControlled || !recorder || IsPlayer() || !IsOn(collision, CarLayers::Get().car)) {
        return;
    }

    // A car at rest has no direction of travel, so its nose stands in.
    const Vec3 heading = body->Velocity() != Vec3() ? body->Velocity() : GetNode().Forward();
    const float offAxis = Angle(collision.points.front().position - CenterOfMass->Position(), heading);
    // A contact dead ahead gives 0.95, one at 45 degrees 0.475, and one at 90 degrees or more
    // nothing.
    recorder->AddCollision((1 - std::min(offAxis, 90.0f) / 90) * kHeadOnNudge);
}

void Car::CountHit(const Collision& collision) {
    const Ref<BigEventConfig> event = Game::settings().BigEvent;
    if (LoadingUI::Mode == GameMode::DEADLINE && event && event->StageHitTimeLoss > 0) {
        ShowTimePenalty(event->StageHitTimeLoss);
        AddRequirementTime(-event->StageHitTimeLoss);
    }

    CorrectDriftTime = 0;
    combo.styleFailed = true;
    moments.LastHitTime = lastHit = Time::Now();
    PlayHitEffect(collision.points.front().position);
    if (!IsPlayer()) {
        return;
    }

    // Measured before LoseSpeedTo changes the body's velocity, which would alter the jolt.
    const float jolt = std::abs(glm::length(body->Velocity()) - glm::length(prevSpeed)) / settings.MaxSpeed;
    Singleton<CameraEffects>::DoIfNotNull([&](CameraEffects& effects) { effects.Shake(prevSpeed, jolt); });
    if (!Game::gamePlayer) {
        return;
    }

    if (Game::gamePlayer->VibrationOn && !CloudKit::IsLowPowerMode(true)) {
        CloudKit::Vibrate(1);
    }
    const Ref<Car> other = collision.other.GetNode().GetInParents<Car>();
    if (other && IsAssigned() && IsOn(collision, CarLayers::Get().car)) {
        LoseSpeedTo(*other);
        Invalidate(recorder, 2);
    }
}

// A bump neither gives the car speed nor leaves it slower than the other.
void Car::LoseSpeedTo(const Car& other) {
    if (!body->IsKinematic()) {
        const Vec3 velocity = body->Velocity();
        // From 30 before the bump, a car pushed to 36 goes back to 30. One slowed to 20 by a car
        // doing 25 is raised to 25. The direction after the bump is kept.
        const float faster = std::max(glm::length(other.Velocity()), glm::length(velocity));
        body->SetVelocity(Normalized(velocity) * std::min(glm::length(prevSpeed), faster));
    }
}

void Car::PlayHitEffect(Vec3 point) {
    HitEffectInstance->SetActive(true);
    HitEffectInstance->SetPosition(point);
    HitEffectInstance->SetRotation(RotationBetween(kRight, point - GetNode().Position()));
    for (const Ref<ParticleEmitter>& sparks : HitEffectInstance->GetAllInChildren<ParticleEmitter>()) {
        // The one effect instance serves all hits, so sparks left from the last are cleared before
        // it plays again.
        sparks->Stop();
        sparks->Clear();
        sparks->Play();
    }
    Audio->PlayCarImpact();
}

}  // namespace vt
