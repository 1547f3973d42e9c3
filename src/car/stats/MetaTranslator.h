#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math/Types.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class CompressionCurve;

/// Turns a weighted mix of stats into one driving value.
class MetaTranslator : public Asset {
public:
    enum class Target : int32_t {
        EarlyAcc,
        MidAcc,
        Force,
        MaxSpeed,
        SideFriction,
        ThrottleSideFrictionLoss,
        BrakesSideFriction,
        PoseVsFullDriftSideFriction,
        GripLooseTime,
        GripGainTime,
        RotationDriftModifier,
        PoseRotationModifier,
        NoobilitySpeedLoss,
        DriftBoostTime,
        DriftBoostModifier,
        DriftBoostModifierMaxSpeed,
        OverdriveBoostDuration,
        IgnoreEnvSlowDown,
        IgnoreEnvGripLoss
    };

    struct TranslatorInfluence {
        Ref<CompressionCurve> Curve;
        float Weight = 0;
    };

    Target Output = Target::EarlyAcc;
    std::vector<TranslatorInfluence> Influences;
    Vec2 PhysicsRange = Vec2(0);  ///< the driving value at the lowest stats and at the highest
};

/// One translator for each driving value.
class MetaTranslatorGroup : public Asset {
public:
    Ref<MetaTranslator> EarlyAcc;
    Ref<MetaTranslator> MidAcc;
    Ref<MetaTranslator> Force;
    Ref<MetaTranslator> MaxSpeed;
    Ref<MetaTranslator> SideFriction;
    Ref<MetaTranslator> ThrottleSideFrictionLoss;
    Ref<MetaTranslator> BrakesSideFriction;
    Ref<MetaTranslator> PoseVsFullDriftSideFriction;
    Ref<MetaTranslator> GripLooseTime;
    Ref<MetaTranslator> GripGainTime;
    Ref<MetaTranslator> RotationDriftModifier;
    Ref<MetaTranslator> PoseRotationModifier;
    Ref<MetaTranslator> NoobilitySpeedLoss;
    Ref<MetaTranslator> DriftBoostTime;
    Ref<MetaTranslator> DriftBoostModifier;
    Ref<MetaTranslator> DriftBoostModifierMaxSpeed;
    Ref<MetaTranslator> OverdriveBoostDuration;
    Ref<MetaTranslator> IgnoreEnvSlowDown;
    Ref<MetaTranslator> IgnoreEnvGripLoss;
};

}  // namespace vt
