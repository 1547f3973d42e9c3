// The car's frame: it reads the driver's wish, and leaves it in `controlIndicator` for the physics step.

#include <algorithm>
#include <cmath>

#include "car/Car.h"
#include "car/presentation/CarAudio.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "race/RaceEndTrigger.h"
#include "race/ZoneRace.h"
#include "race/design/DDCarSelection.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/CoreResultUI.h"
#include "race/screens/CoreVSUI.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"

namespace vt {
namespace {

constexpr float kAimMarkerMetres = 6;
// Added in proportion to speed: 6 metres at rest become 9 at top speed.
constexpr float kAimMarkerMetresAtSpeed = 3;
// A small step along the path. The difference between its two ends gives the road's direction.
constexpr float kRoadAheadStep = 0.001f;
constexpr float kStuckSpeed = 1;
// The share of the gap to the wanted torque that is closed per second: at 60 frames a second,
// 0.025 of it each frame.
constexpr float kEngineResponsePerSecond = 1.5f;

// The AI drives straight on at first, and afterwards aims at the road this far ahead.
constexpr float kAIStraightSeconds = 1.25f;
constexpr float kAILookAheadMetres = 10;
constexpr float kAILookAheadMetresAtSpeed = 5;
constexpr float kAIStartLookAheadMetres = 20;
constexpr float kAIResponsePerSecond = 5;
// An easy AI grows careless as its lead over a point this far ahead of it grows to the second distance.
constexpr float kAILeadMetres = 20;
constexpr float kAICarelessMetres = 80;
constexpr int kFirstHardLeague = 2;

// Needs a loaded player, so callers test `Game::gamePlayer` first.
int PlayerLeague() {
    return static_cast<int>(Game::gamePlayer->League());
}

// The limit is measured from the parent's heading. Folding the angle first matters: 350 degrees
// becomes -10 and stays within a limit of 90, where clamping 350 itself would swing the node to
// the other side.
void LimitYaw(Node& node, float limit) {
    Vec3 angles = node.LocalEuler();
    angles.y = Clamp(AngleDelta(0, angles.y), -limit, limit);
    node.SetLocalEuler(angles);
}

}  // namespace

// The order matters. Speed and view angle are refreshed before the dial and the marker use them,
// and the place on the track is found before the road's direction and the AI need it. A
// played-back car leaves halfway, so it never reaches the steering, engine and scoring in Race.
void Car::RunFrame() {
    if (Game::isDebugBuild()) {
        ReadDebugKeys();
    }

    CoreDrivingUI* display = OwnDisplay();
    if (!Inited || !LevelApplied) {
        if (display != nullptr) {
            display->Wheel->alpha = 0;
        }
        return;
    }

    UpdateProgress();
    if (camera.cameraParent) {
        viewAngle = AngleDelta(0, camera.cameraParent->Euler().y);
    }
    // Not clamped: a car that is faster than `settings.MaxSpeed` gets a value above 1.
    normalizedSpeed = glm::length(Velocity()) / settings.MaxSpeed;

    if (display != nullptr) {
        dial.Update(*display);
    }
    PlaceAimMarker(normalizedSpeed);

    // HandleCollision measures a hit against this value, so it has to hold the velocity from
    // before the contact.
    prevSpeed = body->Velocity();
    if (const Ref<CoreResultUI> result = Singleton<CoreResultUI>::Instance(); result && started) {
        Audio->SetDrifitng(result->GetNode().IsActive() ? 0 : sideDrift);
    }

    FindPlaceOnTrack();
    if (IsReplayControlled) {
        FollowRecordedRun();
        return;
    }

    FollowRoadDirection();
    camera.ComputeCamera();
    // Converts the physical speed to the scale shown to the player. At 20 of 40, with a
    // `MetaMaxSpeed` of 300, the display reads 150.
    ShowSpeed(glm::length(Velocity()) / displaySettingsMaxSpeed * MetaMaxSpeed);
    if (started) {
        Race();
    } else {
        StartWhenReady();
        ProcessEffects(normalizedSpeed);
    }
}

void Car::PlaceAimMarker(float speedShare) {
    if (!IsPlayer() || !Control) {
        return;
    }

    // `ControlAngle` is relative to the camera, so adding the camera's heading gives a heading in
    // the world.
    const Quat aim = FromEuler({0, ControlAngle + viewAngle, 0});
    Control->SetPosition(controlIndicator->Position() +
                         aim * kForward * (kAimMarkerMetres + kAimMarkerMetresAtSpeed * speedShare));
    Control->SetRotation(aim);
    // A hidden marker is still moved above, because Race reads the player's heading from its
    // position.
    if (SteeringDial::IsHidden()) {
        Control->SetActive(false);
    }
}

void Car::FindPlaceOnTrack() {
    est = track->EstimatePoint(GetNode().Position());
    // Index 0 is the main path. Elsewhere `CurvePos` keeps its last value and the lap test is
    // skipped.
    if (est.idx != 0) {
        return;
    }

    // A lap counts only for a car that has been through the middle half of the loop.
    CurvePos = est.t;
    const float lapShare = (est.t - track->StartT) / (track->EndT - track->StartT);
    if (track->Loop && lapShare > 0.25f && lapShare < 0.75f) {
        Singleton<ZoneRace>::DoIfNotNull(
            [this](ZoneRace& zoneRace) { zoneRace.Props->TrackEndTrigger->SetReadyToFinish(this); });
    }
}

void Car::FollowRecordedRun() {
    ProcessEffects(normalizedSpeed);

    if (IsPlayer() && LoadingUI::Mode == GameMode::RACEREPLAY) {
        const bool hasSteering = recorder && recorder->HasControls();
        // Both sources are headings in the world, so the camera's is taken off, to be added again
        // by PlaceAimMarker. A run without recorded steering shows the direction of the nose
        // instead.
        ControlAngle = (hasSteering ? recorder->GetControlsAngle() : GetNode().Euler().y) - viewAngle;
        if (CoreDrivingUI* display = OwnDisplay()) {
            dial.ShowRecorded(*display, hasSteering);
        }
        // RunFrame has already placed the marker, but with the angle from before the recorded one
        // was read.
        PlaceAimMarker(smoothedSpeed);
        camera.ComputeCamera();
        ShowReplaySpeed(smoothedSpeed * settings.MaxSpeed * Game::settings().GetSpeedConversion());
    }
    ProcessWheels();
}

void Car::FollowRoadDirection() {
    const Vec3 road = Normalized(track->GetPathPoint(est, kRoadAheadStep) - track->GetPathPoint(est, 0));
    // Two equal points give no direction, so the last one is kept.
    if (road != Vec3()) {
        trackFront = Damp(trackFront, road, currentTrackFrontVelocity, Game::settings().smoothTime, Time::Delta());
    }

    const Node& node = GetNode();
    if (started && !track->OpenRide && Angle(trackFront, node.Forward()) > trackAngleLimit) {
        // The nose is turned back to the limit on the side it strayed to. With the road at 0, a
        // limit of 120 and the nose at 130, the road is nearer the car's left, so the heading
        // becomes 120.
        const bool roadIsToTheRight = Angle(trackFront, node.Right()) < Angle(trackFront, -node.Right());
        body->SetRotation(
            FromEuler({0, YawOf(trackFront) + (roadIsToTheRight ? -trackAngleLimit : trackAngleLimit), 0}));
    }
}

// The driver's wish has to be in `angle` before AimSteering limits it. A car with neither AI nor a
// marker to follow keeps its last angle. After the finish the engine and the stuck check stop,
// while wheels, effects and scoring go on.
void Car::Race() {
    if (AI) {
        SteerAI();
    } else if (IsPlayer() && Control) {
        angle = YawOf(Control->Position() - GetNode().Position());
    }

    AimSteering();
    ProcessWheels();
    ProcessEffects(normalizedSpeed);
    if (finished < 1) {
        RunEngine();
    }
    ProcessStyle();
    ProcessTimedEnd();
}

void Car::SteerAI() {
    const bool easy = LoadingUI::Mode == GameMode::TUTORIAL || (Game::gamePlayer && PlayerLeague() < kFirstHardLeague);
    const Vec3 position = GetNode().Position();

    Track* line = track.Get();
    ZPathPoint point = est;
    if (track->AITrackOverride && !easy) {
        line = track->AITrackOverride.Get();
        // The alternative line is generated on first use. The place on it is estimated anew, since
        // `est` belongs to the race's own track.
        if (line->allPathLengths.empty()) {
            line->LoadWaypoints();
            line->Generate({}, 0.0f, 1.0f);
        }
        point = line->EstimatePoint(position);
    }

    // Called before the path test because it can also change `baseThrotle`.
    const float carelessness = AICarelessness(easy);
    // A negative index names no path, so the car holds its last heading.
    if (point.idx < 0) {
        return;
    }

    const bool isStarting = TimeFromStart() <= kAIStraightSeconds;
    // At top speed with a side drift of 0.2, the AI looks (10 + 5) * 0.8 = 12 metres ahead. A
    // drifting car thus aims closer.
    const float lookAhead = isStarting
                                ? kAIStartLookAheadMetres
                                : (kAILookAheadMetres + kAILookAheadMetresAtSpeed * normalizedSpeed) * (1 - sideDrift);
    // Dividing by the path's length turns metres into a share of the path: without carelessness,
    // 12 metres become 10.8, or 0.0108 of a path of 1000.
    const Vec3 target =
        line->GetPathPoint(point, (0.9f - carelessness) * lookAhead / line->allPathLengths.at(point.idx));

    // This runs during the straight start too, so the AI already has a settled aim when it begins
    // to steer. Carelessness slows the response: at 0.95 only a twentieth of it is left.
    prevAIAngle =
        LerpAngle(prevAIAngle, YawOf(target - position), (1 - carelessness) * Time::Delta() * kAIResponsePerSecond);
    angle = isStarting ? GetNode().Euler().y : prevAIAngle;

    if (IsPlayer() && Control) {
        Control->SetPosition(target);
        Control->SetEuler({0, angle, 0});
    }
}

// An easy opponent that is in the lead steers late and badly, so that a newcomer can catch up.
float Car::AICarelessness(bool easy) {
    const Ref<Car> rival = Rival();
    const Vec3 mark = GetNode().Position() + kForward * kAILeadMetres;
    // The comparison uses the world's z axis and a point 20 metres ahead, so a rival that is
    // slightly in front can already make an easy AI careless.
    if (!rival || TimeFromStart() <= kAIStraightSeconds || rival->GetNode().Position().z >= mark.z) {
        return 0;
    }

    const float lead = Clamp01(glm::distance(rival->GetNode().Position(), mark) / kAICarelessMetres);
    // A rival level with the car is 20 metres from the mark: a lead of 0.25, and a carelessness of
    // about 0.66. One 40 metres behind gives 0.75 and about 0.92.
    const float carelessness = easy ? std::min(0.95f, std::pow(lead, 0.3f)) : 0;
    // With a player loaded, a higher league softens the carelessness, a league value of 1 dividing
    // it by 1.5, and the throttle is left alone. Otherwise the throttle drops as well, but never
    // below 0.2.
    if (Game::gamePlayer) {
        return carelessness / (0.5f * static_cast<float>(PlayerLeague()) + 1);
    }

    baseThrotle = std::max(0.2f, 1 - carelessness);
    return carelessness;
}

void Car::AimSteering() {
    controlIndicator->SetEuler({0, angle, 0});
    if (track->OpenRide) {
        return;
    }

    const float speed = glm::length(body->Velocity());
    // A car that has almost stopped gets the full range, so that it can steer its way out.
    // SteeringShareAt narrows it for the rest.
    const float limit = maxControlAngle * (speed < kStuckSpeed ? 1 : SteeringShareAt(speed));
    const Vec3 nose = GetNode().Forward();
    // Measured before LimitYaw, which overwrites the heading that was asked for.
    const float asked = Angle(controlIndicator->Forward(), nose);
    LimitYaw(*controlIndicator, limit);

    // A turn that would take the nose through "backwards" goes the other way round instead.
    const float noseToBack = Angle(nose, -trackFront);
    // Say the road runs at 0, the nose is at 100, the limit is 90 and the driver asks for -100.
    // Limiting gives 190, which would turn the nose through 180. The nose is 80 from backwards,
    // less than the 160 asked for, and 10 + 80 is below 180, so the aim is set to the road and
    // limited again, to 10.
    if (noseToBack < asked && Angle(controlIndicator->Forward(), -trackFront) + noseToBack < kHalfTurnDegrees) {
        controlIndicator->SetEuler({0, YawOf(trackFront), 0});
        LimitYaw(*controlIndicator, limit);
    }
}

void Car::RunEngine() {
    const bool takesKeys = IsPlayer() && Game::isDebugBuild();
    if (takesKeys && (Input::IsHeld(Key::Control) || Input::IsHeld(Key::Up))) {
        driftEndBoostTimer = settings.DriftBoostTime;
    }
    if (!takesKeys || !Input::IsHeld(Key::Up)) {
        const float wanted = takesKeys && Input::IsHeld(Key::Down) ? -settings.Force : settings.Force;
        engineTorque = Lerp(engineTorque, wanted, kEngineResponsePerSecond * Time::Delta());
    }

    const bool isStuck = !track->OpenRide && glm::length(body->Velocity()) < kStuckSpeed;
    // One frame above the stuck speed starts the count again, so only an unbroken standstill leads
    // to a reset.
    stuckTimer = isStuck ? stuckTimer + Time::Delta() : 0;
    if (stuckTimer > Game::settings().StuckTime) {
        // Cleared first, so the car has the full time to get moving before it can be reset again.
        stuckTimer = 0;
        ResetPosition();
    }
}

void Car::StartWhenReady() {
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    if (!display || !display->IsReadyToStartRace()) {
        return;
    }

    // TimeFromStart needs both this flag and the start time, and the events that are recorded take
    // their times from it.
    started = true;
    RaceStartTime = Time::Now();
    display->ReAssign();
    Singleton<CoreVSUI>::DoIfNotNull([](CoreVSUI& versus) { versus.Hide(); });
    SetTrailRenderers(true);

    // The same field may hold a recorder that writes this car's run or one that plays it back.
    // Which of its two cars is this one decides.
    if (recorder && recorder->recordCar.Get() == this) {
        recorder->StartRecording();
    } else if (recorder && recorder->car.Get() == this) {
        recorder->StartPlayback();
    }
    if (opponentRecorder) {
        opponentRecorder->StartRecording();
    }
}

void Car::ReadDebugKeys() {
    // This comes before the test for the player, so the key switches the AI of each car that runs
    // a frame, the opponent's included.
    if (Input::WasReleased(Key::Tab)) {
        AI = !AI;
    }
    if (!IsPlayer() || !Inited) {
        return;
    }

    if (Input::WasReleased(Key::Return)) {
        Restart();
    } else if (Input::WasReleased(Key::R) && OwnDisplay() != nullptr) {
        OwnDisplay()->OnRestart();
    } else if (Input::WasReleased(Key::Space) && started) {
        ResetPosition();
    } else if (Input::WasReleased(Key::Backspace) && !Game::gamePlayer) {
        LeaveRace();
        Singleton<DDCarSelection>::DoIfNotNull([](DDCarSelection& list) { list.Show(); });
    }
}

}  // namespace vt
