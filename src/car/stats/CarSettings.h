#pragma once

#include <cstdint>

#include "car/stats/CarMetaCache.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// A car's tuning at one end of its range of levels. CarLevelSettings says what the curves mean.
class CarSettings : public Asset {
public:
    CarMetaCache Meta;  ///< the sources of boost are not read

    Curve DriftAmountCurve;
    Curve OverSteerCurve;
    Curve OverSteerSlowdown;
    Curve SpeedToRotationCurveGrip;
    Curve SpeedToRotationCurveDrift;
    Curve SpeedToSpeedRotationCurveGrip;
    Curve FrontAssistTimeToAssist;
    Curve Noobility;

    // These change nothing in a race: the driving values of the same names come from the translators.
    float EarlyAcc = 0;
    float MidAcc = 0;
    float force = 1;
    float MaxSpeed = 30;
    float SideFriction = 30;
    float ThrottleSideFrictionLoss = 50;
    float BrakesSideFriction = 0;
    float PoseVsFullDriftSideFriction = 1;
    float GripLooseTime = 0.1f;
    float GripGainTime = 0.5f;
    float RotationDriftModifier = 1;
    float PoseRotationModifier = 0;
    float NoobilitySpeedLoss = 0;
    float DriftBoostTime = 0.5f;
    float DriftBoostModifier = 1.2f;
    float DriftBoostModifierMaxSpeed = 1.2f;
    float OverdriveBoostDuration = 0;
    float IgnoreEnvSlowDown = 0;
    float IgnoreEnvGripLoss = 0;

    /// 0 at level 1, and 1 from the highest level on.
    static float NormalizedLevel(int32_t level);

    /// Writes the nine stats of that level, and leaves the sources of boost as they are.
    static void GetInterpolatedMeta(CarMetaCache& result, const CarSettings& min, const CarSettings& max,
                                    int32_t level);
};

}  // namespace vt
