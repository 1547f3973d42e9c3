/*
 * Blends a car's nine stats between its tuning at the two ends of its range of levels. The level
 * becomes a fraction once, and the same fraction then serves each stat.
 */
#include "car/stats/CarSettings.h"

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(CarSettings, Asset, Meta, EarlyAcc, MidAcc, force, MaxSpeed, SideFriction, ThrottleSideFrictionLoss,
         BrakesSideFriction, PoseVsFullDriftSideFriction, GripLooseTime, GripGainTime, DriftAmountCurve, OverSteerCurve,
         OverSteerSlowdown, SpeedToRotationCurveGrip, SpeedToRotationCurveDrift, SpeedToSpeedRotationCurveGrip,
         FrontAssistTimeToAssist, RotationDriftModifier, PoseRotationModifier, Noobility, NoobilitySpeedLoss,
         DriftBoostTime, DriftBoostModifier, DriftBoostModifierMaxSpeed, OverdriveBoostDuration, IgnoreEnvSlowDown,
         IgnoreEnvGripLoss);

float CarSettings::NormalizedLevel(int32_t level) {
    // With a CarMaxLevel of 11, level 6 gives (6 - 1) / (11 - 1) = 0.5.
    return InverseLerp(1, static_cast<float>(Game::settings().CarMaxLevel), static_cast<float>(level));
}

void CarSettings::GetInterpolatedMeta(CarMetaCache& result, const CarSettings& min, const CarSettings& max,
                                      int32_t level) {
    const float t = NormalizedLevel(level);
    for (const auto stat : kCarStats) {
        // A stat of 40 at the low end and 60 at the high end is 45 at a fraction of 0.25. This
        // overwrites the stat, so bonuses have to be added after this call.
        result[stat] = RoundToInt(Lerp(static_cast<float>(min.Meta[stat]), static_cast<float>(max.Meta[stat]), t));
    }
}

}  // namespace vt
