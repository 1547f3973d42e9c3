#pragma once

#include <optional>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "platform/core/math/Curve.h"
#include "platform/core/random/RandomGenerator.h"
#include "rendering/ReplayCamera.h"

namespace vt {

class Camera;
class ParticleEmitter;
class Renderer;

/// Moves the race camera for effect: shakes, the jitter and wind lines of a boost, the yaw of a drift, and the flash at
/// the finish. It does nothing until it is given a camera. Each frame starts again from that camera's own position, so
/// effects never pile up.
class CameraEffects final : public MPBehaviour {
public:
    Curve ShakeCurve;          ///< over times from 0 to 1; its last key also gives a shake's length in seconds
    float ShakeStrength = 30;  ///< metres for each unit of the curve
    OptionalRef<ParticleEmitter> WindLines;
    float BoostShakeDist = 10;   ///< metres of jitter at full boost
    float BoostShakeSpeed = 20;  ///< jitters a second
    Ref<Renderer> CameraFlash;   ///< inactive at rest; its material has a "_Tint"
    float CameraFlashTime = 0.5f;
    Curve CameraFlashCurve;  ///< alpha, over times from 0 to 1
    float DebugOblique = 0;  ///< the lens shift of a replay's chase views

    /// Takes the camera's present pose and lens as those to come back to.
    void Apply(Ref<Camera> camera);
    bool IsApplied() const { return static_cast<bool>(main); }
    /// Puts the field of view and the clip planes back.
    void RecoverCameraSecondaries() const;

    /// A shake that is running is neither replaced nor lengthened.
    void Shake(Vec3 direction, float amount);
    /// Dies away within a quarter of a second unless it is set again.
    void ShakeContinuos(float amount);
    void ProcessBoost(Vec3 direction, float amount);
    void ProcessDrift(float sideDrift, float speed, bool drifitingLeft, bool finished);
    void Flash();

private:
    VT_DESCRIBED;

    void OnLateFrame() override;

    void FadeFlash() const;
    Vec3 StepShake();
    Vec3 StepJitter();

    Singleton<CameraEffects> singleton;

    Ref<Camera> main;
    Vec3 OriginalPos;
    float OriginalRot = 0;
    float OriginalNear = 0;
    float OriginalFar = 250;
    float OriginalFOV = 60;
    std::optional<float> OriginalWindLinesEmissionRate;

    float shakeTime = 0;  ///< seconds left
    Vec3 shakeDir;
    float shakeAmount = 0;

    float ContinuosShake = 0;
    float boostShakeAmount = 0;
    float lastBoostShakePosChance = 0;
    Vec3 boostShakeTargetOffset;
    Vec3 boostOffset;
    Vec3 boostOffsetVelocity;
    RandomGenerator jitter;

    float currentRot = 0;
    float currentRotVelocity = 0;
    float cameraFlashStartTime = 0;

    ReplayCamera replayCamera;
};

}  // namespace vt
