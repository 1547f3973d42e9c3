/*
 * Ends a car's race and readies the car for another. SetFinished takes effect only while finished
 * is zero: it stamps the end time, lets BreakTie move it, and then logs it and starts the finish
 * routine. LeaveRace puts finished back to zero, and both Restart and DelayedRestart go through
 * it. Stop takes the motion out of the car before either position reset moves the body.
 */
#include <algorithm>

#include "car/Car.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Rotation.h"
#include "platform/physics/Body.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Time.h"
#include "race/ZoneRace.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "race/screens/CoreResultUI.h"
#include "race/screens/CoreVSUI.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"
#include "rendering/CameraEffects.h"

namespace vt {
namespace {

constexpr float kShownTimeStepSeconds = 0.01f;
constexpr float kRestartDelaySeconds = 0.2f;
constexpr float kRoadAheadStep = 0.001f;
// So far back that any point lands on the start of its path.
constexpr float kWholePathBack = -100;

}  // namespace

void Car::SetFinished(int place) {
    if (finished != 0) {
        return;
    }

    FinishCompleted = false;
    // The running combo is banked before finished is set, because SetIndividualChallengeScore
    // ignores a finished car.
    if (LoadingUI::Mode == GameMode::SOLOSTYLE) {
        SetIndividualChallengeScore(challengeScore + combo.currentStyleScore);
    }
    finished = place;
    RaceEndTime = Time::Now();
    BreakTie();

    if (const std::shared_ptr<Card> card = AssignedTo()) {
        Console::Info("{} (lvl{}) finished race in {}", EnumName(card->type), card->level, RaceEndTime - RaceStartTime);
    } else {
        Console::Info("Finished race in {}", RaceEndTime - RaceStartTime);
    }

    Game::RunAcrossScenes(FinishedCo(this));
    if (IsPlayer()) {
        Singleton<CameraEffects>::DoIfNotNull([](CameraEffects& effects) { effects.Flash(); });
    }
}

// The result screen must never show the second car as quick as the first, or quicker.
void Car::BreakTie() {
    // The car that comes in first finds the rival's finished still at zero and keeps its time, so
    // only the later one is moved.
    const Ref<Car> first = Rival();
    if (!first || first->finished == 0) {
        return;
    }

    const float ownTime = RaceEndTime - RaceStartTime;
    const float firstTime = first->RaceEndTime - first->RaceStartTime;
    // The shown texts are compared, not the floats, so a difference too small to show still counts
    // as a tie.
    if (LHelp::FormatRaceTime(ownTime) == LHelp::FormatRaceTime(firstTime)) {
        RaceEndTime += kShownTimeStepSeconds;
    } else if (ownTime < firstTime) {
        // With equal start times, a rival that ended at 50.00 and this car at 49.98 give 50.01
        // here.
        RaceEndTime = first->RaceEndTime + kShownTimeStepSeconds;
    }
}

void Car::LeaveRace() {
    track->ResetEstimations();
    finished = 0;
    // Below zero means no slot, and ProgressOf then counts no finished laps for the car.
    idx = -1;
    camera.ForgetFinish();
    camera.ResetPose();
}

void Car::Restart() {
    Singleton<CoreVSUI>::DoIfNotNull([](CoreVSUI& versus) { versus.animator->Rebind(); });
    LeaveRace();

    Singleton<CoreCarSelectionUI>::DoIfNotNull([](CoreCarSelectionUI& selection) { selection.Ready = false; });
    SetActiveIfNeeded(Singleton<CoreResultUI>::Instance(), false);
    Singleton<ZoneRace>::DoIfNotNull([](ZoneRace& zoneRace) {
        zoneRace.Restart();
        // A design scene has no profile, and no patience for a countdown.
        if (!Game::gamePlayer) {
            zoneRace.ShowDrivingUI(true, true);
            zoneRace.Props->CountDown->Rebind();
            zoneRace.Props->CountDown->Trigger("Start");
            SetActiveIfNeeded(zoneRace.Props->CountDown, false);
        }
    });
}

Routine Car::DelayedRestart() {
    co_await Seconds(kRestartDelaySeconds);
    Restart();
}

void Car::Stop() {
    showingTireMarks = false;
    engineTorque = 0;
    if (!body->IsKinematic()) {
        body->SetVelocity({});
    }
}

void Car::ResetPosition() {
    Stop();
    const Vec3 onRoad = track->GetPathPoint(track->EstimatePoint(GetNode().Position()), 0);
    body->SetPosition(onRoad);
    // The facing is the difference between a point slightly further along the path and onRoad;
    // with a step of zero there would be no direction to take.
    body->SetRotation(RotationFacing(track->GetPathPoint(track->EstimatePoint(onRoad), kRoadAheadStep) - onRoad));
}

void Car::RestartPosition() {
    Stop();
    body->SetPosition(track->GetPathPoint(track->EstimatePoint(GetNode().Position()), kWholePathBack));
    body->SetRotation({});
    started = false;
    if (recorder) {
        recorder->Stop();
    }
}

void Car::Release() {
    if (Inited && IsPlayer()) {
        camera.ResetPose();
    }
    Destroy(std::exchange(LiveryTexture, {}));
    // Mirrors Init, which stores LastOpponentUAD only for slots above zero.
    if (idx > 0) {
        LastOpponentUAD.reset();
    }
}

}  // namespace vt
