#include "car/stats/CarSettings.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(CarSettings, Asset, Meta, EarlyAcc, MidAcc, force, MaxSpeed, SideFriction, ThrottleSideFrictionLoss,
         BrakesSideFriction, PoseVsFullDriftSideFriction, GripLooseTime, GripGainTime, DriftAmountCurve, OverSteerCurve,
         OverSteerSlowdown, SpeedToRotationCurveGrip, SpeedToRotationCurveDrift, SpeedToSpeedRotationCurveGrip,
         FrontAssistTimeToAssist, RotationDriftModifier, PoseRotationModifier, Noobility, NoobilitySpeedLoss,
         DriftBoostTime, DriftBoostModifier, DriftBoostModifierMaxSpeed, OverdriveBoostDuration, IgnoreEnvSlowDown,
         IgnoreEnvGripLoss);

}  // namespace vt
