/*
 * Samples a driven car's road point and nose at even intervals, and moves a ghost along curves
 * through such samples. StartRecording begins the sampling, which each physics step carries on
 * until Stop. For playback, SetRecord must come before InitPosition and StartPlayback; each late
 * frame then settles the collision delay, turns the clock into progress, moves the car and replays
 * at most one event. Both uses share the record and the start time, and starting one stops the
 * other.
 */
#include "race/record/CarRecorder.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "car/Car.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Body.h"
#include "platform/scene/Time.h"
#include "race/record/CarRecordSave.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/EmotionMarker.h"
#include "race/traffic/TrafficControl.h"

namespace vt {

VT_CLASS(CarRecorder, MPBehaviour);

namespace {

using Condition = MetaModifierConditioned::Condition;

constexpr float kSamplingSeconds = 0.3f;
// Room for five minutes, so that a physics step does not allocate.
constexpr size_t kReservedSamples = 1000;
constexpr size_t kReservedEvents = 512;

constexpr float kFullCollisionSeconds = 0.5f;
constexpr float kSpentCollisionSeconds = 0.01f;
constexpr float kDelayRate = 0.5f;
constexpr float kHurryRate = 2;
constexpr float kMaxGhostSpeed = 100000;

bool FollowsBoostState(Condition condition) {
    using enum Condition;
    return condition == AFTER_DRIFTSTATE_FOR_PARAM1_SECONDS || condition == AFTER_DRAGSTATE_FOR_PARAM1_SECONDS ||
           condition == AFTER_TERRAIN_FOR_PARAM1_SECONDS || condition == AFTER_ANYSTATE_FOR_PARAM1_SECONDS ||
           condition == AFTER_STARTSTATE_FOR_PARAM1_SECONDS;
}

bool IsBoostedBy(const Car& car, Condition condition) {
    // The condition alone is not enough: the car must itself have a boost modifier that hangs on
    // it.
    return FollowsBoostState(condition) &&
           std::ranges::any_of(car.ConditionalModifiers, [&](const Ref<MetaModifierConditioned>& modifier) {
               using enum CompressionCurve::Source;
               const auto type = modifier->Type;
               return modifier->Limit == condition && (type == MetaBoostDrift || type == MetaBoostDrag ||
                                                       type == MetaBoostStart || type == MetaBoostTerrain);
           });
}

/// The smoothed step keeps one long frame from throwing the ghost forward.
Vec3 Follow(Vec3 point, Vec3 target, Vec3& velocity) {
    // The velocity is carried from call to call, so each followed point needs one of its own.
    return Damp(point, target, velocity, Time::PhysicsStep(), Time::SmoothDelta(), kMaxGhostSpeed);
}

}  // namespace

void CarRecorder::StartRecording() {
    Stop();
    startTime = Time::Now();
    // With no last sample the elapsed time counts as infinite, so the first physics step records
    // at once.
    lastRecordedTime.reset();
    recordedLenght = 0;
    recording = hasRecord = true;

    // The events stay: conditions can switch on before the start.
    record.pos.clear();
    record.nosePos.clear();
    recordControls.clear();
    record.pos.reserve(kReservedSamples);
    record.nosePos.reserve(kReservedSamples);
    record.events.reserve(kReservedEvents);
    recordControls.reserve(kReservedSamples);

    if (Invalid) {
        Console::Error("Error replay invalid from start");
    }
}

void CarRecorder::OnPhysicsStep() {
    if (recording) {
        Sample();
    }
}

void CarRecorder::Sample() {
    const float now = Time::Now();
    const float sinceLast = lastRecordedTime ? now - *lastRecordedTime : kInfinity;
    // With steps of 0.02 s and a last grid time of 10.00, a sample taken at 10.31 is booked as
    // 10.30, and the next falls due at 10.60. One taken at 10.34 has missed a step, and the grid
    // starts again from there.
    if (sinceLast < kSamplingSeconds) {
        return;
    }

    // Playback takes the samples to be evenly spaced, so they keep to a grid unless a whole step was missed.
    lastRecordedTime = sinceLast >= kSamplingSeconds + Time::PhysicsStep() ? now : *lastRecordedTime + kSamplingSeconds;
    // The point on the road below the car, as every peer records it: on a slope's pull the car itself rises and
    // falls above the road.
    record.pos.push_back(recordCar->AntiStutter->Position());
    record.nosePos.push_back(recordCar->CarNose->Position());
    recordedLenght = now - startTime;
    if (recordCar->IsPlayer() && recordCar->Control) {
        recordControls.push_back(recordCar->Control->Euler().y);
    }
}

void CarRecorder::AddEvent(float time, Condition condition, bool enabled) {
    const auto number = static_cast<int32_t>(condition);
    if (!enabled) {
        const auto newestFirst = std::views::reverse(record.events);
        const auto last = std::ranges::find(newestFirst, number, &RecordEvent::E);
        // Only the newest event of this condition counts: after an on and an off, a second off is
        // dropped.
        if (last == newestFirst.end() || !last->Enabled()) {
            return;
        }
    }
    record.events.emplace_back(time, number, enabled);
}

CarRecord CarRecorder::GetRecord() const {
    return {record.pos, record.nosePos, record.events, recordedLenght};
}

Bytes CarRecorder::EncodeControls() const {
    return CarRecord::EncodeControls(recordControls);
}

CarRecord CarRecorder::Decode(const CarRecordSave& run) {
    CarRecord decoded(run.data);
    // Progress divides by the length, so it must be above zero, and finite as well, since NaN
    // would slip past the comparison.
    if (!decoded.IsPlayable() || !std::isfinite(run.recordTime) || run.recordTime <= 0) {
        throw MalformedDataError("The recorded run cannot be played");
    }
    return decoded;
}

void CarRecorder::SetRecord(const CarRecordSave& run, float extraSeconds) {
    // A run that Decode refuses throws here, before the recorder or the car has changed.
    record = Decode(run);
    centerPath = CatmullRom(record.pos);
    nosePath = CatmullRom(record.nosePos);
    recordControls = CarRecord::DecodeControls(run.controlsData);
    RecordResultTime = run.time;
    // Stretches the schedule but not the result: a run of 60 s with 2 extra is half played after
    // 31 s.
    recordedLenght = run.recordTime + extraSeconds;

    car->playerName = run.playerName;
    car->playerPlate = run.plate;
    car->playerID = run.userID;
}

void CarRecorder::InitPosition() {
    car->GetNode().SetRotation(RotationFacing(record.nosePos.at(0) - record.pos.at(0)));
    SettleOnRoad(record.pos.at(0));
}

void CarRecorder::StartPlayback() {
    Stop();
    if (racePairOtherRecorder) {
        std::vector<RecordEvent>& copied = racePairOtherRecorder->record.events;
        copied.insert(copied.end(), record.events.begin(), record.events.end());
    }

    startTime = Time::Now();
    playing = true;
    // Makes the first MoveCar start from where the car stands, without a velocity.
    prevPosition.reset();
    car->IsReplayControlled = true;
    car->body->interpolate = false;
}

void CarRecorder::Stop() {
    recording = playing = false;
}

void CarRecorder::AddCollision(float amount) {
    // An amount of 0.4 asks for 0.2 s. It replaces a weaker pending one, even of the other sign,
    // and is never added to it.
    const float seconds = Clamp(amount, -1, 1) * kFullCollisionSeconds;
    if (LoadingUI::Mode != GameMode::RACEREPLAY && std::abs(seconds) > std::abs(collisionTimer)) {
        collisionTimer = seconds;
    }
}

void CarRecorder::OnLateFrame() {
    if (!playing || Time::Delta() <= 0) {
        return;
    }

    if (LoadingUI::Mode == GameMode::NORMAL || LoadingUI::Mode == GameMode::RACEREPLAY) {
        // Has to precede both the traffic and Progress, which read the delay it sets.
        UpdateDelay();
    }

    // The run was driven through this very traffic, and only fits it on the same clock.
    Singleton<TrafficControl>::DoIfNotNull([this](TrafficControl& traffic) {
        traffic.startTime = startTime;
        traffic.CollisionTime = collisionTime;
    });
    MoveCar(Progress());
    ReplayNextEvent();
}

void CarRecorder::UpdateDelay() {
    if (collisionTimer == 0) {
        // The ghost returns to its schedule only once no hit is pending. At a catch-up of 0.1,
        // half a second takes five seconds to make up.
        collisionTime = MoveTowards(collisionTime, 0, Game::ReplayCatchUp * Time::Delta());
        return;
    }

    const float rate = collisionTimer > 0 ? kDelayRate : kHurryRate;
    // Moves a share of the pending time into the delay, so the effect fades out. With 0.5 s
    // pending and a frame of 0.02 s, 0.01 s is lost and 0.49 s remains; a hurry drains four times
    // as fast.
    const float lost = collisionTimer / kFullCollisionSeconds * Time::Delta() * rate;
    collisionTimer -= lost;
    collisionTime += lost;
    // The shares shrink with the rest and would hardly ever reach zero, so a small remainder is
    // dropped to let the catch-up begin.
    if (std::abs(collisionTimer) < kSpentCollisionSeconds) {
        collisionTimer = 0;
    }
}

float CarRecorder::Progress() const {
    // For a length of 60 s, a ghost 1 s behind is half way after 31 s.
    return InverseLerp(0, recordedLenght, Time::Now() - startTime - collisionTime);
}

void CarRecorder::MoveCar(float progress) {
    Node& node = car->GetNode();
    SettleOnRoad(Follow(prevPosition.value_or(node.Position()), centerPath.PointAt(progress), smoothing));
    // Read back after the car has been matched to the road, so that velocity and heading follow
    // from where it really is.
    const Vec3 position = node.Position();

    if (prevPosition) {
        const Vec3 velocity = (position - *prevPosition) / Time::SmoothDelta();
        // Old velocity minus new, so it must be taken before the old one is overwritten.
        car->kinematicVelocityDelta = car->kinematicVelocity - velocity;
        car->kinematicVelocity = velocity;

        nosePosition = Follow(nosePosition, nosePath.PointAt(progress), noseSmoothing);
        node.SetRotation(RotationFacing(nosePosition - position));
    } else {
        // There is no earlier place to measure from yet, so the car keeps its rotation and the
        // nose starts at its real position.
        car->kinematicVelocity = {};
        nosePosition = car->CarNose->Position();
    }
    prevPosition = position;
}

void CarRecorder::SettleOnRoad(Vec3 position) const {
    car->body->SetPosition(position);
    car->MatchRoad();
}

void CarRecorder::ReplayNextEvent() {
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    // Without a display the index stands still and the events wait. Events due together are
    // replayed in successive frames.
    if (!display || eventPlayBackIdx >= record.events.size() ||
        car->TimeFromStart() <= record.events[eventPlayBackIdx].T()) {
        return;
    }

    const RecordEvent event = record.events[eventPlayBackIdx++];
    const auto condition = static_cast<Condition>(event.E());
    const bool hasMarker = car->idx >= 0 && car->idx < std::ssize(display->emotionMarkers);
    if (hasMarker && (event.Enabled() || MetaModifierConditioned::IsShownWhenRemoved(condition))) {
        display->emotionMarkers[car->idx]->SetEmotion(condition);
    }
    if (IsBoostedBy(*car, condition)) {
        IsInBoost = event.Enabled();
    }
}

float CarRecorder::GetControlsAngle() const {
    if (!HasControls()) {
        return 0;
    }

    const auto count = static_cast<int32_t>(recordControls.size());
    // With 4 angles, a progress of 0.6 gives place 2.4, which lies 0.4 of the way from the third
    // angle to the fourth. At the end both indices clamp to the last.
    const float place = Progress() * static_cast<float>(count);
    const float from = recordControls[Clamp(FloorToInt(place), 0, count - 1)];
    const float to = recordControls[Clamp(CeilToInt(place), 0, count - 1)];
    return LerpAngle(from, to, place - std::floor(place));
}

}  // namespace vt
