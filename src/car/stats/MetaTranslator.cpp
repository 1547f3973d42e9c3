#include "car/stats/MetaTranslator.h"

#include "car/stats/CompressionCurve.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(MetaTranslator::Target, EarlyAcc, MidAcc, Force, MaxSpeed, SideFriction, ThrottleSideFrictionLoss,
        BrakesSideFriction, PoseVsFullDriftSideFriction, GripLooseTime, GripGainTime, RotationDriftModifier,
        PoseRotationModifier, NoobilitySpeedLoss, DriftBoostTime, DriftBoostModifier, DriftBoostModifierMaxSpeed,
        OverdriveBoostDuration, IgnoreEnvSlowDown, IgnoreEnvGripLoss);
VT_RECORD(MetaTranslator::TranslatorInfluence, Curve, Weight);
VT_CLASS(MetaTranslator, Asset, Output, Influences, PhysicsRange);
VT_CLASS(MetaTranslatorGroup, Asset, EarlyAcc, MidAcc, Force, MaxSpeed, SideFriction, ThrottleSideFrictionLoss,
         BrakesSideFriction, PoseVsFullDriftSideFriction, GripLooseTime, GripGainTime, RotationDriftModifier,
         PoseRotationModifier, NoobilitySpeedLoss, DriftBoostTime, DriftBoostModifier, DriftBoostModifierMaxSpeed,
         OverdriveBoostDuration, IgnoreEnvSlowDown, IgnoreEnvGripLoss);

}  // namespace vt
