/*
 * Keeps the boost that is left in one timer, `driftEndBoostTimer`, which the boost states, boost
 * zones and overdrives fill and SpendBoost drains into a factor on the engine's force.
 * UpdateBoostStates tests four states from speed, drift, race time and surface, notes when each
 * was last seen, and charges the timer for those the car has a boost for. UpdateConditions works
 * the settings out again and, when the conditions have changed, passes the news to the marker, the
 * recorder and the lamps.
 */
#include <algorithm>
#include <cmath>

#include "car/driving/CarStep.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "platform/animation/Animator.h"
#include "platform/core/Lists.h"
#include "platform/core/math/Vector.h"
#include "platform/scene/Time.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/EmotionMarker.h"
#include "race/track/CoreTrackSFX.h"

namespace vt {
namespace {

using Condition = MetaModifierConditioned::Condition;

// Seconds of boost per second in a zone. SpendBoost takes one second back per second, so a car
// that does both gains 3.
constexpr float kBoostZoneRechargeRate = 4;
constexpr float kNoticeableBoostSeconds = 0.01f;

/// These come with a boost, whose flames say enough.
bool FollowsBoostState(Condition limit) {
    // The range relies on the order of the enum. The start state lies outside it and needs a test
    // of its own.
    return (limit >= Condition::AFTER_DRIFTSTATE_FOR_PARAM1_SECONDS &&
            limit <= Condition::AFTER_ANYSTATE_FOR_PARAM1_SECONDS) ||
           limit == Condition::AFTER_STARTSTATE_FOR_PARAM1_SECONDS;
}

}  // namespace

void Car::UpdateBoostStates(const Step& step) {
    const GameSettings& tuning = Game::settings();
    // Blends a fixed speed with a share of the car's own top speed. With 30 and 50 and a ratio of
    // 0.5, the threshold is 40.
    const float dragSpeed =
        Lerp(tuning.DragBoostPhysicalSpeedThreshold, settings.MaxSpeed * tuning.DragBoostNormalizedSpeedThreshold,
             tuning.DragBoostNormalizedSpeedRatio);

    const bool inDrift =
        sideDrift > tuning.DriftBoostSideDriftThreshold && normalizedSpeed > tuning.DriftBoostNormalizedSpeedThreshold;
    const bool inStart = Time::Now() - RaceStartTime < tuning.StartBoostTimeSinceStart;
    const bool inDrag = step.Speed() > dragSpeed && Angle(step.forward, step.velocity) < tuning.DragBoostMaxAngleLimit;
    const bool inTerrain =
        normalizedSpeed < tuning.TerrainBoostNormalizedSpeedThreshold && sfx && sfx->CausesOffroadBoost;

    // Cleared before the four tests, so that IsInBoostType answers for the latest step alone.
    BoostTypeContinuosType = 0;
    // The time is noted even for a car without the matching boost, because the state has still
    // been seen; only the charge needs the boost. States can overlap: each then adds its own
    // charge, but `BoostEaseInTime` is shared, so the last one entered sets it.
    const auto enter = [&](bool holds, float& lastTime, bool hasBoost, BoostType type, float easeIn, float recharge) {
        if (holds) {
            lastTime = Time::Now();
        }
        if (holds && hasBoost) {
            BoostEaseInTime = easeIn;
            BoostTypeContinuos(type, recharge);
        }
    };
    enter(inDrift, moments.LastTimeDriftState, settings.HasDriftBoost, DRIFT, tuning.DriftBoostEaseInTime,
          tuning.DriftBoostRechargeMod);
    enter(inStart, moments.LastTimeStartState, settings.HasStartBoost, START, tuning.StartBoostEaseInTime,
          tuning.StartBoostRechargeMod);
    enter(inDrag, moments.LastTimeDragState, settings.HasDragBoost, DRAG, tuning.DragBoostEaseInTime,
          tuning.DragBoostRechargeMod);
    enter(inTerrain, moments.LastTimeTerrainState, settings.HasTerrainBoost, TERRAIN, tuning.TerrainBoostEaseInTime,
          tuning.TerrainBoostRechargeMod);

    if (const CoreDrivingUI* display = OwnDisplay(); display != nullptr && Game::isDebugBuild()) {
        SetActiveIfNeeded(display->StateIndicatorDrift, inDrift);
        SetActiveIfNeeded(display->StateIndicatorStart, inStart);
        SetActiveIfNeeded(display->StateIndicatorDrag, inDrag);
        SetActiveIfNeeded(display->StateIndicatorTerrain, inTerrain);
    }
}

// With 2 seconds of storage, 1.9 plus a charge of 0.2 stops at 2, while an overdrive with 5
// seconds left stays at 5. A type of 0 charges the timer without marking a state, which is how the
// zones use it.
void Car::BoostTypeContinuos(uint32_t type, float ratio) {
    BoostTypeContinuosType |= type;
    // An overdrive is longer than the car can store, and is never cut short.
    driftEndBoostTimer =
        std::min(driftEndBoostTimer + Time::Delta() * ratio, std::max(driftEndBoostTimer, settings.DriftBoostTime));
}

void Car::BoostContinuos() {
    BoostTypeContinuos(0, kBoostZoneRechargeRate);
}

void Car::Boost() {
    driftEndBoostTimer = std::max(driftEndBoostTimer, settings.DriftBoostTime);
}

// Unlike Boost, this replaces what is left, so a second overdrive starts the duration afresh
// instead of adding to it.
void Car::OverDriveBoost() {
    OverdriveBoosted = true;
    driftEndBoostTimer = overdriveTimer = settings.OverdriveBoostDuration;
}

/// Returns the factor on the engine's force.
float Car::SpendBoost() {
    if (driftEndBoostTimer <= 0) {
        return 1;
    }

    driftEndBoostTimer -= Time::Delta();
    overdriveTimer -= Time::Delta();
    // The force fades over the last `BoostEaseInTime` seconds, and the root keeps it strong for
    // longer. With 0.025 of 0.1 seconds left the strength is 0.5, so a modifier of 1.6 gives 1.3.
    // The subtraction above can take the timer just below zero, and without the absolute value the
    // root would then be NaN.
    const float strength = std::sqrt(std::min(1.0f, std::abs(driftEndBoostTimer / BoostEaseInTime)));
    // A modifier below 1 cannot make a boost slow the car down.
    return std::max(1.0f, Lerp(1.0f, settings.DriftBoostModifier, strength));
}

float Car::GetBoostedMaxSpeed() const {
    // The same ratio as in SpendBoost but without the root: with a quarter of the ease time left,
    // the top speed has a quarter of its bonus while the force has half.
    return settings.MaxSpeed * Lerp(1.0f, settings.DriftBoostModifierMaxSpeed, driftEndBoostTimer / BoostEaseInTime);
}

void Car::UpdateConditions() {
    const std::shared_ptr<Card> card = AssignedTo();
    const int32_t signature =
        Config->UpdateCarLevelSettings(settings, card->rank, card->level, card->upgrade,
                                       CarConfig::Modifiers(PartModifiersCached), &CurrentState(), currentSkin.get());
    if (!Config->HaveConditionsChanged(signature, LastState, prevConds)) {
        return;
    }

    CoreDrivingUI* display = OwnDisplay();
    AnnounceConditions(display);

    const std::vector<ConditionState>& holding = Config->LastCondition;
    for (size_t i = 0;
         display != nullptr && i < std::min(ConditionalModifiers.size(), display->ConditionalAnims.size()); ++i) {
        const bool holds = std::ranges::count(holding, ConditionalModifiers[i]->Limit, &ConditionState::Limit) > 0;
        display->ConditionalAnims[i]->SetBool("Show", holds);
    }

    // This has to follow AnnounceConditions, which finds what was gained or lost by comparing the
    // two lists. It is a copy, as `holding` refers to the config's own list.
    prevConds = holding;
    LastState.State = signature;
}

// The marker has room for one thing, so of several conditions gained at once only the first is shown and recorded.
void Car::AnnounceConditions(CoreDrivingUI* display) {
    const std::vector<ConditionState>& holding = Config->LastCondition;
    const auto show = [&](Condition limit) {
        if (display != nullptr) {
            display->emotionMarkers.at(idx)->SetEmotion(limit);
        }
    };
    const auto record = [&](Condition limit, bool holds) {
        if (recorder) {
            recorder->AddEvent(TimeFromStart(), limit, holds);
        }
    };

    const auto gained =
        std::ranges::find_if(holding, [&](const ConditionState& now) { return !Holds(prevConds, now); });
    // A gained condition takes the marker even when the test below keeps it silent, so a lost one
    // does not appear in its place.
    bool markerIsTaken = gained != holding.end();
    if (markerIsTaken && !(FollowsBoostState(gained->Limit) && driftEndBoostTimer > kNoticeableBoostSeconds)) {
        show(gained->Limit);
        record(gained->Limit, true);
    }

    for (const ConditionState& before : prevConds) {
        if (Holds(holding, before)) {
            continue;
        }
        // The exchange stands last so that only a condition that may be shown on removal can claim
        // the marker.
        if (MetaModifierConditioned::IsShownWhenRemoved(before.Limit) && !std::exchange(markerIsTaken, true)) {
            show(before.Limit);
        }
        // Every lost condition is recorded, whether or not it was shown.
        record(before.Limit, false);
    }
}

}  // namespace vt
