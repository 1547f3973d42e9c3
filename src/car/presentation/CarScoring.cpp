// The challenges that end by a score or a clock, instead of at a finish line.

#include <algorithm>

#include "car/Car.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/math/Scalar.h"
#include "platform/scene/Time.h"
#include "race/RaceEndTrigger.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/EmotionMarker.h"
#include "race/track/ZoneTrackProps.h"

namespace vt {
namespace {

// A combo's duration, which raises its points, grows this long at this speed, and less when the car is slower.
constexpr float kLongestComboSeconds = 12;
// The limit falls with the square of the speed: at 5 or more it is 12 seconds, at 2.5 it is 12 *
// 0.5 * 0.5 = 3 seconds.
constexpr float kLongestComboSpeed = 5;
constexpr float kSlowestComboSpeed = 1;

enum StylePointState { kRunning, kBanked, kFailed };

void ShowStylePoints(int points, StylePointState state) {
    Singleton<CoreDrivingUI>::DoIfNotNull(
        [&](CoreDrivingUI& display) { display.emotionMarkers.at(0)->SetStylePoint(points, state); });
}

void ShowStyleMeters(float pose, float time, float speed) {
    Singleton<CoreDrivingUI>::DoIfNotNull([&](CoreDrivingUI& display) { display.SetStyleCounters(pose, time, speed); });
}

}  // namespace

// Runs the combo frame by frame. Holding the pose refills comboTime, and letting go counts it
// down, so a short break does not end the combo. Once the time is used up, or at once after a
// failure, the combo is closed.
void Car::ProcessStyle() {
    if (LoadingUI::Mode != GameMode::SOLOSTYLE) {
        return;
    }

    const bool holdsPose = sideDrift > Game::settings().StylePoseTreshold;
    // Points are still built during the countdown, with the pose factor of the smaller drift.
    if ((holdsPose || combo.comboTime > 0) && !combo.styleFailed) {
        combo.comboTime = holdsPose ? Game::settings().StyleComboTime : combo.comboTime - Time::Delta();
        BuildCombo();
        return;
    }

    if (combo.currentStyleScore > 0) {
        EndCombo();
    }
    // Cleared only after EndCombo, which reads the flag to tell a failed combo from a banked one.
    combo.styleFailed = false;
}

void Car::BuildCombo() {
    const GameSettings& tuning = Game::settings();
    const float speed = glm::length(Velocity());
    const float poseFactor = tuning.StylePoseEffect.Evaluate(sideDrift);
    const float timeFactor = tuning.StyleTimeEffect.Evaluate(combo.currentStyleDuration);
    const float speedFactor = tuning.StyleSpeedEffect.Evaluate(speed);

    combo.currentStyleScore += tuning.StylePointsPerSecond * Time::Delta() * poseFactor * timeFactor * speedFactor;
    ShowStyleMeters(poseFactor, timeFactor, speedFactor);

    const float pace = std::min(1.0f, speed / kLongestComboSpeed);
    // The limit only stops the growth. A duration reached at high speed is kept when the car slows
    // down.
    if (speed > kSlowestComboSpeed && combo.currentStyleDuration < kLongestComboSeconds * pace * pace) {
        combo.currentStyleDuration += Time::Delta();
    }
    if (combo.currentStyleScore >= 1 && finished == 0) {
        ShowStylePoints(RoundToInt(combo.currentStyleScore), kRunning);
    }
}

// Closes the combo in one of three ways: a failed one shows -1 and loses its points, one of at
// least 1 point is banked, and a smaller one, or one that ends after the finish, vanishes
// silently.
void Car::EndCombo() {
    if (combo.styleFailed) {
        ShowStylePoints(-1, kFailed);
    } else if (combo.currentStyleScore >= 1 && finished == 0) {
        ShowStylePoints(RoundToInt(combo.currentStyleScore), kBanked);
        // The unrounded score is added, though the display rounds it: 12.6 points appear as 13.
        SetIndividualChallengeScore(challengeScore + combo.currentStyleScore);
    }

    ShowStyleMeters(0, 0, 0);
    // Without this reset ProcessStyle would find a score above 0 and end the same combo again in
    // the next frame.
    combo.currentStyleScore = 0;
    combo.currentStyleDuration = 0;
}

// Bowling ends with the clock; a deadline stage ends with the clock or with its last token.
void Car::ProcessTimedEnd() {
    const bool isTimeUp = TimeFromStart() >= RequirementTime;
    const bool isOver =
        (LoadingUI::Mode == GameMode::SOLOBOWLING && isTimeUp) ||
        (LoadingUI::Mode == GameMode::DEADLINE && (isTimeUp || CollectedEventTokens >= RequiredEventTokens));
    // The exchange is reached only once the stage is over, so the flag stays false until then.
    // From that frame on it keeps the trigger from being called again.
    if (isOver && !std::exchange(timedEndProcessed, true)) {
        Singleton<ZoneRace>::DoIfNotNull(
            [this](ZoneRace& zoneRace) { zoneRace.Props->TrackEndTrigger->Finished(this); });
    }
}

}  // namespace vt
