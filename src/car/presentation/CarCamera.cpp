/*
 * Moves a rig node, with the main camera as its child, once per ComputeCamera call. Setup builds
 * the rig and has to succeed before ComputeCamera does anything. On a normal track, ApproachFinish
 * first works out DistanceToEnd, which then blends the camera angle, the heading and the position
 * between the chase view and the finish view. Head turns the rig before Follow places it, because
 * Follow reads directions from the turned rig. Open rides branch off early and use neither the
 * finish nor the lean.
 */
#include "car/presentation/CarCamera.h"

#include "car/Car.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "lobby/widgets/CanvasSafeAreas.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/input/Input.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/controls/Slider.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/CoreTrackSFX.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"
#include "rendering/AssignUICamera.h"
#include "rendering/CameraEffects.h"
#include "rendering/ShadowVolume.h"
#include "rendering/SkyboxSetter.h"
#include "rendering/TrackLighting.h"

namespace vt {
namespace {

constexpr float kSurfaceShakeUnit = 0.0001f;
constexpr float kFastestSpeedChange = 10;
// One limit serves both the distance and the heading in Head, hence the two units.
constexpr float kFastestCameraMove = 120;  // metres or degrees a second
// A screen with a notch is tall and narrow, so it sees the road from farther back.
constexpr float kTallScreenMetres = -7.5f;
// The first heading jumps this share of the way and leaves the rest to the damper.
constexpr float kFirstHeadingShare = 0.8f;

constexpr float kMusicFadeSeconds = 1.5f;
constexpr float kMusicFadeProgressLeft = 0.05f;

constexpr float kOpenRideFullOffsetDegrees = 60;
constexpr float kOpenRideOffsetSeconds = 1;
constexpr float kOpenRideHeadingSeconds = 7;

// Takes one frame's step towards the target. The damper's velocity lives beside the value, so the
// same Damped has to be passed in frame after frame for the motion to stay smooth.
template <class T>
void Approach(Damped<T>& damped, T target, float seconds, float maxSpeed = kInfinity) {
    damped.value = Damp(damped.value, target, damped.velocity, seconds, Time::Delta(), maxSpeed);
}

// For angles in degrees, which wrap: from 350 to 10 the way is 20 degrees through 0, not 340 back.
void ApproachAngle(Damped<float>& damped, float target, float seconds, float maxSpeed = kInfinity) {
    damped.value = DampAngle(damped.value, target, damped.velocity, seconds, Time::Delta(), maxSpeed);
}

}  // namespace

void CarCamera::Setup() {
    const Ref<TrackLighting> lighting = Singleton<TrackLighting>::Instance();
    if (!lighting || !lighting->Current) {
        // CameraSetupDone stays false here, so ComputeCamera keeps returning until a later Setup
        // finds the lighting.
        return;
    }

    // Other cars and replayed ones get no camera, which is why cam is tested for null elsewhere,
    // but their setup still counts as done.
    if (car.IsPlayer() && !car.IsReplayControlled) {
        cam = Game::MainCamera();
        baseCameraAngles = lighting->Current->BaseCameraRotation();
        baseCameraOffset = lighting->Current->BaseCameraPosition();

        cameraParent = Node::Create("CameraParent");
        cameraParent->SetPosition(car.GetNode().Position());
        cam->GetNode().SetParent(cameraParent);
        shadowVolume = cam->GetNode().Get<ShadowVolume>();
        Multiton<AssignUICamera>::DoIfNotNull([this](AssignUICamera& canvas) { canvas.Set(cam); });
    }
    CameraSetupDone = true;
}

void CarCamera::ResetPose() const {
    if (cam) {
        cam->GetNode().SetLocalEuler(baseCameraAngles);
        cam->GetNode().SetLocalPosition(baseCameraOffset);
    }
}

void CarCamera::ForgetFinish() {
    // With the minimum back at its largest value, the next road point is accepted however far it
    // lies from the finish.
    DistanceToEnd.value = 1;
    MinDistanceToEnd = std::numeric_limits<float>::max();
}

void CarCamera::ComputeCamera() {
    // In debug builds, holding C freezes the camera where it is.
    if (!car.IsPlayer() || !CameraSetupDone || !cam || (Game::isDebugBuild() && Input::IsHeld(Key::C))) {
        return;
    }
    if (!cam->GetNode().IsActiveInTree()) {
        Setup();
    }

    ShakeOnNewSurface();
    if (car.track->OpenRide) {
        OpenRideCamera();
        return;
    }

    ApproachFinish();
    FadeMusicNearFinish();
    // LeanIntoRoad reads the smoothed speed, so this step comes before it.
    car.smoothedSpeed = Damp(car.smoothedSpeed, car.normalizedSpeed, smoothSpeedVelocity, Game::settings().smoothTime,
                             Time::Delta(), kFastestSpeedChange);
    LeanIntoRoad();

    // A DistanceToEnd of 0.25 gives 0.75, and so three quarters of both finish angles.
    const float arrived = 1 - Clamp01(DistanceToEnd.value);
    cam->GetNode().SetLocalEuler(baseCameraAngles + Game::settings().endCameraAngleOffset * arrived);
    fixingAngle = Singleton<ZoneRace>::Instance()->Props->EndAngleFix * arrived;

    const Vec3 cameraPath = car.track->GetPathPointSpecial(car.est, 0);
    Head(cameraPath.y, cameraPath.x);
    Follow();
}

void CarCamera::ShakeOnNewSurface() {
    // The exchange comes first in the condition, so the surface is tracked before the start too,
    // and the one the car starts on causes no shake when the race begins.
    if (std::exchange(prevSfx, car.sfx) != car.sfx && car.started) {
        Singleton<CameraEffects>::DoIfNotNull([this](CameraEffects& effects) {
            effects.Shake(kUp, Game::settings().fxChangeEnvironmentShake * kSurfaceShakeUnit * car.normalizedSpeed);
        });
    }
}

void CarCamera::ApproachFinish() {
    const GameSettings& tuning = Game::settings();
    // An index of -1 gives no road point to measure from, so the finish values keep their last
    // state.
    if (car.est.idx != -1) {
        const Vec3 finish = Singleton<ZoneRace>::Instance()->Props->TrackEnd->Position();
        const Vec3 onRoad = car.track->GetPathPoint(car.est, 0);
        // The view stays at the line while the car rolls on past it.
        if (LengthSquared(onRoad - finish) < MinDistanceToEnd) {
            // This is a squared distance, and is compared with squared distances above.
            MinDistanceToEnd = LengthSquared(onRoad - finish);
            MinDistanceToEndPoint = onRoad;
        }

        // The first point is taken over as it is; a damper starting at the origin would sweep the
        // view across the map.
        if (!nearestCurvePoint) {
            nearestCurvePoint = Damped<Vec3>{MinDistanceToEndPoint};
        }
        Approach(*nearestCurvePoint, MinDistanceToEndPoint, tuning.smoothTime);

        const float farness = tuning.DistanceToEndCurve.Evaluate(glm::distance(nearestCurvePoint->value, finish));
        Approach(DistanceToEnd, Clamp01(farness), tuning.smoothTime / 2);
    }

    // A value of 1 switches the finish view off. On a loop or a strongly turning track, being
    // close to the finish does not mean that the race is nearly over.
    if (!car.started || HasWindingTrack()) {
        DistanceToEnd.value = 1;
    }
}

void CarCamera::FadeMusicNearFinish() {
    const CoreDrivingUI* display = car.OwnDisplay();
    const bool barIsFull = HasWindingTrack() && display != nullptr &&
                           display->PlayerProgress->Max() - display->PlayerProgress->Value() < kMusicFadeProgressLeft;
    // DistanceToEnd is held at 1 on winding tracks, so there the progress bar decides instead. The
    // exchange stands last so that it sets the flag when the finish is near, and the fade starts
    // once.
    if ((DistanceToEnd.value < 1 || barIsFull) && !std::exchange(fadedMusic, true)) {
        Audio::FadeMusic(0, kMusicFadeSeconds);
    }
}

void CarCamera::LeanIntoRoad() {
    const GameSettings& tuning = Game::settings();
    const float speed = car.smoothedSpeed;
    const bool flipped = car.track->CarFlippedControls;
    const float sideways =
        car.track->GetCameraOffset(tuning.maxCameraOffset * (1 + speed * tuning.maxCameraOffsetScale),
                                   tuning.maxCameraLookahead * speed, tuning.maxCameraLookahead, cameraParent);
    if (!car.started) {
        return;
    }

    // The lean takes longer at low speed. At half speed it is 3 smoothing times, or 2 on a winding
    // track.
    const float slowness = HasWindingTrack() ? Lerp(2.5f, 1.5f, speed) : Lerp(4.0f, 2.0f, speed);
    Approach(cameraOffset, Input::IsHeld(Key::G) ? -sideways : sideways, slowness * tuning.smoothTime,
             3 * tuning.maxCameraOffset);

    const float reach = speed * tuning.camerDynamicOffsetScale;
    // Flipped controls have their full offset even at a standstill, while the normal offset starts
    // from 0 and grows with the speed.
    Approach(flippedOffset, flipped ? tuning.cameraFlippedOffset * (1 + reach) : tuning.cameraDynamicOffset * reach,
             tuning.smoothTime);
}

void CarCamera::Head(float heading, float distance) {
    const float smoothTime = Game::settings().smoothTime;
    Approach(cameraDistanceOffset, distance + (CanvasSafeAreas::HasSafeAreas() ? kTallScreenMetres : 0), smoothTime,
             kFastestCameraMove);

    // The angle starts at 0, so a first heading of 90 jumps to 72 and the damper turns the last 18
    // degrees.
    if (!std::exchange(CamAngleInitialized, true)) {
        cameraAngleOffset.value = LerpAngle(cameraAngleOffset.value, heading, kFirstHeadingShare);
    }
    ApproachAngle(cameraAngleOffset, heading, 1.5f * smoothTime, kFastestCameraMove);
    // The finish angle is added after the damper, since it already follows the smoothed
    // DistanceToEnd.
    cameraParent->SetEuler({0, cameraAngleOffset.value + fixingAngle, 0});
}

void CarCamera::Follow() const {
    Vec3 position =
        car.Visuals->Position() + cameraParent->DirectionToWorld(flippedOffset.value - kRight * cameraOffset.value);
    if (nearestCurvePoint) {
        // At 1 the rig follows the car, at 0 it stands at the smoothed road point by the finish,
        // and in between it glides.
        position = Lerp(nearestCurvePoint->value + Game::settings().endCameraOffset, position, DistanceToEnd.value);
    }
    // The distance runs along the view, so negative values move the camera back.
    cameraParent->SetPosition(position + cam->GetNode().Forward() * cameraDistanceOffset.value);
}

void CarCamera::OpenRideCamera() {
    const Node& view = cam->GetNode();
    const float steering = AngleDelta(0, ToEuler(RotationBetween(-view.Forward(), car.controlIndicator->Forward())).y);
    // 60 degrees or more give the full offset, with the opposite sign: 30 degrees give -0.5 of it.
    Approach(ORCamOffset, Clamp(steering / -kOpenRideFullOffsetDegrees, -1, 1) * Game::settings().maxCameraOffset,
             kOpenRideOffsetSeconds);

    const Vec3 cameraPath = car.track->GetPathPointSpecial({0, 0}, 0);
    // The heading begins at that of the track's first path point, and then turns slowly after the
    // car's own.
    if (ORAngle) {
        ApproachAngle(*ORAngle, car.GetNode().Euler().y, kOpenRideHeadingSeconds);
    } else {
        ORAngle = Damped<float>{cameraPath.y};
    }

    // Head comes first, because the directions read from the view below depend on the rig's new
    // rotation.
    Head(ORAngle->value, cameraPath.x);
    cameraParent->SetPosition(car.GetNode().Position() + view.Right() * ORCamOffset.value +
                              view.Forward() * cameraDistanceOffset.value);
}

bool CarCamera::HasWindingTrack() const {
    return car.track->Loop || car.track->HasStrongCameraRotation;
}

}  // namespace vt
