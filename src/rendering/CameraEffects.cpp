/*
 * Layers shakes, jitter, drift yaw, wind lines and a flash over one camera, starting from the pose
 * and lens that Apply records. The shake and jitter calls only store amounts and timers, which
 * OnLateFrame turns into position offsets. ProcessDrift and ProcessBoost write the yaw and the
 * wind lines at once. Until Apply has run, effect calls are dropped, not queued.
 */
#include "rendering/CameraEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

/// Light knocks are felt, and heavy ones do not throw the camera off the road.
constexpr float kShakeExponent = 0.25f;
constexpr float kFullDriftYawDegrees = 5;
constexpr float kDriftYawSeconds = 0.5f;
constexpr float kJitterSeconds = 0.01f;
constexpr float kContinuousShakeDecayPerSecond = 4;

}  // namespace

VT_CLASS(CameraEffects, MPBehaviour, singleton, ShakeCurve, ShakeStrength, WindLines, BoostShakeDist, BoostShakeSpeed,
         CameraFlash, CameraFlashTime, CameraFlashCurve, DebugOblique);

// Call this while the camera is at rest: a pose taken during a shake or a drift becomes the base
// for the frames that follow.
void CameraEffects::Apply(Ref<Camera> camera) {
    main = camera;
    OriginalRot = camera->GetNode().LocalEuler().y;
    OriginalPos = camera->GetNode().LocalPosition();
    OriginalNear = camera->nearPlane;
    OriginalFar = camera->farPlane;
    OriginalFOV = camera->fieldOfView;

    if (WindLines) {
        // A later call would find the lines silenced already.
        OriginalWindLinesEmissionRate = OriginalWindLinesEmissionRate.value_or(WindLines->rateScale);
        WindLines->rateScale = 0;
    }
}

void CameraEffects::RecoverCameraSecondaries() const {
    if (IsApplied()) {
        main->fieldOfView = OriginalFOV;
        main->nearPlane = OriginalNear;
        main->farPlane = OriginalFar;
    }
}

void CameraEffects::Shake(Vec3 direction, float amount) {
    if (IsApplied() && shakeTime <= 0) {
        shakeTime = ShakeCurve.EndTime();
        shakeDir = Normalized(direction);
        // The fourth root flattens the range: 0.0625 gives 0.5, and 16 gives only 2. A negative
        // amount would give NaN.
        shakeAmount = std::pow(amount, kShakeExponent);
    }
}

void CameraEffects::ShakeContinuos(float amount) {
    if (IsApplied()) {
        ContinuosShake = amount;
    }
}

void CameraEffects::ProcessBoost(Vec3 direction, float amount) {
    if (!IsApplied()) {
        return;
    }
    if (WindLines) {
        WindLines->GetNode().SetRotation(RotationFacing(direction));
        WindLines->rateScale = OriginalWindLinesEmissionRate.value_or(0) * amount;
    }
    // This holds until the next call, so a boost has to end with an amount of 0 or the jitter goes
    // on.
    boostShakeAmount = amount;
}

void CameraEffects::ProcessDrift(float sideDrift, float speed, bool drifitingLeft, bool finished) {
    if (!IsApplied()) {
        return;
    }
    // A product of 0.25 gives 2.5 degrees, and 1 or more gives the full 5. Finishing only moves
    // the target to 0, so the calls must go on for the yaw to ease out.
    const float yaw = finished ? 0 : kFullDriftYawDegrees * std::sqrt(Clamp01(sideDrift * speed));
    currentRot = Damp(currentRot, drifitingLeft ? -yaw : yaw, currentRotVelocity, kDriftYawSeconds, Time::Delta());

    Node& camera = main->GetNode();
    const Vec3 angles = camera.LocalEuler();
    camera.SetLocalEuler({angles.x, currentRot + OriginalRot, angles.z});
}

void CameraEffects::Flash() {
    if (IsApplied()) {
        cameraFlashStartTime = Time::Now();
        CameraFlash->GetNode().SetActive(true);
        CameraFlash->GetNode().SetParent(main->GetNode());
    }
}

void CameraEffects::OnLateFrame() {
    if (!IsApplied()) {
        return;
    }
    FadeFlash();

    Node& camera = main->GetNode();
    camera.SetLocalPosition(OriginalPos);
    // A replay view overwrites the local position, so it has to come after the reset and before
    // the offsets, which it would otherwise wipe out.
    replayCamera.Place(*main, DebugOblique);
    if (shakeTime > 0) {
        camera.SetPosition(camera.Position() + StepShake());
    }
    camera.SetLocalPosition(camera.LocalPosition() + StepJitter());
}

void CameraEffects::FadeFlash() const {
    if (!CameraFlash || !CameraFlash->GetNode().IsActive()) {
        return;
    }
    const float elapsed = Time::Now() - cameraFlashStartTime;
    const bool goesOn = elapsed < CameraFlashTime;

    Material& material = *CameraFlash->MaterialAt();
    // Testing the time first also keeps a flash length of 0 from being a divisor.
    const float alpha = goesOn ? CameraFlashCurve.Evaluate(elapsed / CameraFlashTime) : 0;
    material.colors["_Tint"] = material.ColorOf("_Tint").WithAlpha(alpha);
    CameraFlash->GetNode().SetActive(goesOn);
}

Vec3 CameraEffects::StepShake() {
    // The curve is read before the time is taken off, so a shake starts at curve time 0. With 0.4
    // of 0.5 seconds left, it is read at 0.2.
    const float envelope = ShakeCurve.Evaluate(1 - shakeTime / ShakeCurve.EndTime());
    shakeTime -= Time::Delta();
    return shakeDir * ShakeStrength * envelope * shakeAmount;
}

Vec3 CameraEffects::StepJitter() {
    // At 20 jitters a second, a target holds for just over 0.05 seconds while the offset glides to
    // it. The stronger of the two amounts counts, not their sum; once both are spent, the next
    // target is the centre.
    if (Time::Now() - lastBoostShakePosChance > 1 / BoostShakeSpeed) {
        const Vec3 direction{jitter.Float(-1, 1), jitter.Float(-1, 1), 0};
        boostShakeTargetOffset = Normalized(direction) * BoostShakeDist * std::max(boostShakeAmount, ContinuosShake);
        lastBoostShakePosChance = Time::Now();
    }
    if (ContinuosShake > 0) {
        ContinuosShake -= kContinuousShakeDecayPerSecond * Time::Delta();
    }

    boostOffset = Damp(boostOffset, boostShakeTargetOffset, boostOffsetVelocity, kJitterSeconds, Time::Delta());
    return boostOffset;
}

}  // namespace vt
