// What a driving car looks and sounds like. Nothing here changes how it moves.

#include <algorithm>
#include <cmath>

#include "car/Car.h"
#include "car/presentation/CarAudio.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/core/random/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "race/ZoneRace.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/CoreTrackSFX.h"
#include "rendering/BetterTrail.h"
#include "rendering/CameraEffects.h"
#include "rendering/CarToRoadEffects.h"

namespace vt {

// Declared outside the unnamed namespace, where it would become a different type and no longer
// match the loading context's. The code below only tests a pointer to it, so the full type is not
// needed.
struct StakeData;

namespace {

// Drift intensities, which are the square root of `sideDrift`.
constexpr float kSmokeBeginsAt = 0.4f;
// In terms of `sideDrift` itself, the band runs from 0.36 to 0.64.
constexpr float kCorrectDriftFrom = 0.6f;
constexpr float kCorrectDriftTo = 0.8f;

constexpr float kGhostFullyVisibleMetres = 25;
constexpr float kGhostNearAlpha = 0.02f;
constexpr float kGhostFarAlpha = 0.5f;
constexpr Color kNoReflection{1, 1, 1, 0};
constexpr float kReflectionResponsePerSecond = 3;

constexpr float kFastForwardScale = 2;
constexpr float kDebugBoostScreenHeight = 0.8f;

constexpr float kTiltSeconds = 0.2f;
constexpr float kTiltSpring = 3;
constexpr float kWheelDegreesPerMetre = 90;
// In metres a second. The wheels turn at this rate even when the car is slower or stands still.
constexpr float kSlowestWheelSpeed = 10;
constexpr float kWheelLockDegrees = 50;

constexpr float kLaunchScreechSeconds = 2;
constexpr float kLaunchScreech = 3;

// Squaring keeps a ghost faint until it is well away: at 12.5 metres the farness is 0.5, its
// square 0.25, and the alpha 0.02 + 0.48 * 0.25 = 0.14. The number is global, so ghosts share one
// value, and without a player's car it stays as it was.
void FadeGhost(const Car& ghost) {
    if (const Ref<Car> player = ZoneRace::CurrentPlayerCar()) {
        const float distance = glm::distance(ghost.GetNode().Position(), player->GetNode().Position());
        const float farness = distance / kGhostFullyVisibleMetres;
        Graphics::Globals().numbers["GhostAlpha"] = Lerp(kGhostNearAlpha, kGhostFarAlpha, farness * farness);
    }
}

bool IsReadyToCountDown() {
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    return display && display->IsReadyToCountDown();
}

}  // namespace

// The replay's input comes first, since it can light the overdrive that TimeInBoost then counts.
// UpdateSmoke has to run before the anime effect, which takes its speed from the drift intensity
// returned.
void Car::ProcessEffects(float speedShare) {
    if (IsReplayControlled && recorder) {
        FollowReplayInput();
    }
    TimeInBoost = overdriveTimer > 0 ? TimeInBoost + Time::Delta() : 0;
    if (IsGhost) {
        FadeGhost(*this);
    }

    SSRParams =
        Lerp(SSRParams, sfx ? sfx->CarReflectionColor : kNoReflection, kReflectionResponsePerSecond * Time::Delta());
    if (SSR) {
        SSR->SetParams(SSRParams);
    }

    const float driftIntensity = UpdateSmoke();
    UpdateBoostEffects(speedShare);
    TiltBody(speedShare);
    // Before the start and after the finish the engine is given a speed of 0, whatever the car is
    // doing.
    Audio->SetEngine(started && finished == 0 ? speedShare : 0, true);

    if (CoreDrivingUI* display = OwnDisplay(); display != nullptr && showsAnimeEffect) {
        display->AnimeEffect->speed = driftIntensity;
    }
}

void Car::FollowReplayInput() {
    if (recorder->IsInBoost) {
        Boost();
    }
    if (LoadingUI::Mode != GameMode::RACEREPLAY) {
        return;
    }

    const auto touches = Input::Touches();
    // With a stake, or in any build but a debug one, a touch runs the replay at double speed, and
    // lifting the finger restores the normal pace.
    if (LoadingUI::ContextAs<std::shared_ptr<StakeData>>() || !Game::isDebugBuild()) {
        Time::SetScale(touches.empty() ? 1 : kFastForwardScale);
        return;
    }

    // For making trailers: a touch in a top corner lights that side's overdrive.
    const Vec2 place = touches.empty() ? Vec2() : touches.front().position / Screen::Size();
    // Without a touch the place is (0, 0), which fails the height test, so nothing is lit. The
    // left half belongs to car 0 and the right half to car 1.
    if (place.y > kDebugBoostScreenHeight && idx == (place.x < 0.5f ? 0 : 1)) {
        overdriveTimer = 1;
        Boost();
    }
}

/// Returns the drift's intensity, or 0 when there is none to speak of.
float Car::UpdateSmoke() {
    // The root spreads out small drifts: a `sideDrift` of 0.16 already reaches the smoke's
    // threshold of 0.4. It must not be negative.
    const float intensity = std::sqrt(sideDrift);
    const bool isDrifting = intensity >= kSmokeBeginsAt;
    // Keeps the latest speed from before the drift. Once the car drifts the value is frozen, so it
    // remains the speed at which the drift began.
    if (!isDrifting && CorrectDriftTime == 0) {
        StartDriftVelocity = glm::length(Velocity());
    }
    // Counts unbroken time within the band; one frame above or below it starts the count again.
    CorrectDriftTime =
        intensity > kCorrectDriftFrom && intensity < kCorrectDriftTo ? CorrectDriftTime + Time::Delta() : 0;

    // An intensity of 0.7 is halfway from 0.4 to 1 and gives half the smoke. Off matching ground
    // there is none.
    const float smoke = IsMatchingGround ? InverseLerp(kSmokeBeginsAt, 1, intensity) : 0;
    SetSmokeEmission(driftingLeft ? 0 : smoke, driftingLeft ? smoke : 0, smoke);
    return isDrifting ? intensity : 0;
}

void Car::UpdateBoostEffects(float speedShare) {
    // A quarter of the ease time left on the timer still gives half the boost.
    const float boost = std::sqrt(Clamp01(driftEndBoostTimer / BoostEaseInTime));
    const bool canMark = IsMatchingGround && DisabledTiremarks == 0;
    for (const Ref<BetterTrail>& trail : trails) {
        // The colour test keeps a trail going after the boost until its colour is back to the
        // plain one.
        trail->enabled =
            canMark && (showingTireMarks || driftEndBoostTimer > 0 || trail->envColor != trail->NonBoostedColor);
        trail->SideDrift = sideDrift;
        trail->OverDrive = std::max(0.0f, overdriveTimer);
        trail->Boosted = boost;
    }

    // A car without overdrive particles counts as having no overdrive here, or its ordinary flames
    // would go out below with nothing to replace them.
    const float overdrive = OverDriveParticles.empty() ? 0 : Clamp01(overdriveTimer);
    for (const Ref<ParticleEmitter>& emitter : OverDriveParticles) {
        emitter->rateScale = overdrive;
    }
    for (const Ref<ParticleEmitter>& flame : BoostParticles) {
        // Overdrive takes over from the ordinary flames: with a boost of 0.8 and an overdrive of
        // 0.25 they burn at 0.6.
        flame->rateScale = boost * (1 - overdrive);
    }

    if (const Ref<CameraEffects> effects = Singleton<CameraEffects>::Instance(); effects && IsPlayer()) {
        // A car at rest has no direction of travel to hand on, but the drift is still reported.
        if (Velocity() != Vec3()) {
            effects->ProcessBoost(Velocity(), boost);
        }
        effects->ProcessDrift(sideDrift, speedShare, driftingLeft, finished != 0);
    }
}

// The body squats under power, dives when the car lifts or slides, and leans out of a drift.
void Car::TiltBody(float speedShare) {
    const float speed = glm::length(Velocity());
    // This is the change since the last frame. It is taken before the start too, so the stored
    // speed is current when the race begins.
    const float gained = Clamp(speed - std::exchange(prevVeclocity, speed), -1, 1);
    // Full throttle without drift, while gaining 0.3, gives -0.3; no throttle at a steady speed
    // gives 1.
    const float tilt = started ? Clamp(1 - throtle + sideDrift - gained, -1, 1) : 1;
    currentTilt = SmoothElastic(currentTilt, tilt, currentTiltVelocity, kTiltSeconds, kTiltSpring);

    const float roll = std::sqrt(sideDrift) * (driftingLeft ? SuspensionAngle : -SuspensionAngle);
    CarBody->SetLocalEuler({currentTilt * SuspensionAngleFB, 0, roll * speedShare});
}

void Car::ProcessWheels() {
    const Vec3 velocity = Velocity();
    const float rolled = Time::Delta() * std::max(glm::length(velocity), kSlowestWheelSpeed);
    // Wrapping at a full turn keeps the angle small, so it does not lose precision over a long
    // race. At 10 metres a second, a frame of 0.02 seconds adds 18 degrees.
    wheelForwardRotation = Repeat(wheelForwardRotation + rolled * kWheelDegreesPerMetre, kFullTurnDegrees);

    // In a drift the front wheels point where the car is going, as a driver's counter-steering does.
    const bool followsMarker = IsPlayer() && Control;
    Vec3 aim = followsMarker ? Control->Position() - GetNode().Position() : GetNode().Forward();
    // At rest there is no direction to blend in, so the wheels keep to the marker or straight
    // ahead.
    if (velocity != Vec3()) {
        aim = Lerp(aim, velocity, followsMarker ? drift : sideDrift);
    }

    // The difference is taken across the wrap, so a car at 350 degrees with its aim at 10 steers
    // by 20.
    const float lock = Clamp(AngleDelta(GetNode().Euler().y, YawOf(aim)), -kWheelLockDegrees, kWheelLockDegrees);
    for (const Ref<Node>& wheel : CarFrontWheels) {
        wheel->SetLocalEuler({wheelForwardRotation, lock, 0});
    }
    for (const Ref<Node>& wheel : CarBackWheels) {
        wheel->SetLocalEuler({wheelForwardRotation, 0, 0});
    }
}

// Each driver revs in their own time during the countdown, and leaves the line with screeching tyres.
Routine Car::EngineScreaming() {
    while (!IsReadyToCountDown()) {
        Audio->SetEngine(0, true);
        co_await NextFrame();
    }

    co_await Seconds(Random::Float(0, 1));
    const float revSeconds = Random::Float(0.5f, 2);
    const float revs = Random::Float(0.9f, 1.5f);
    for (float elapsed = 0; !started; elapsed += Time::Delta()) {
        // Without gears the speed sets the revs directly. With revs of 1.2 over 1.5 seconds, the
        // engine is at 0.6 after 0.75 seconds and then holds 1.2 until the start.
        Audio->SetEngine(revs * Clamp01(elapsed / revSeconds), false);
        co_await NextFrame();
    }

    for (float elapsed = 0; elapsed < kLaunchScreechSeconds; elapsed += Time::Delta()) {
        // The screech fades evenly: half a second after the start it is at 2.25.
        Audio->SetDrifitng(Lerp(kLaunchScreech, 0.0f, elapsed / kLaunchScreechSeconds));
        co_await NextFrame();
    }
}

}  // namespace vt
