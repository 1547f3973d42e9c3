#pragma once

#include "car/stats/CarMetaCache.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// A car's tuning at one end of its level range. Only the stats and the curves reach a race: the driving values that
/// the plain numbers are named for always come from the translators.
class CarSettings : public Asset {
public:
    CarMetaCache Meta;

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

    Curve DriftAmountCurve;
    Curve OverSteerCurve;
    Curve OverSteerSlowdown;
    Curve SpeedToRotationCurveGrip;
    Curve SpeedToRotationCurveDrift;
    Curve SpeedToSpeedRotationCurveGrip;
    Curve FrontAssistTimeToAssist;

    float RotationDriftModifier = 1;
    float PoseRotationModifier = 0;
    Curve Noobility;
    float NoobilitySpeedLoss = 0;
    float DriftBoostTime = 0.5f;
    float DriftBoostModifier = 1.2f;
    float DriftBoostModifierMaxSpeed = 1.2f;
    float OverdriveBoostDuration = 0;
    float IgnoreEnvSlowDown = 0;
    float IgnoreEnvGripLoss = 0;
};

}  // namespace vt
