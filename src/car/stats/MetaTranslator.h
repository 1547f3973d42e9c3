/*
 * Describes how stats become driving values: weighted curves feed a translator, and a group holds
 * one translator for each value. Evaluate reads one curve, ComputeInfluences joins the readings,
 * and Translate stores the outcome in a CarLevelSettings that the caller owns.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "car/stats/CompressionCurve.h"
#include "platform/core/math/Types.h"

namespace vt {

// A declaration is enough here, since the type is only taken by reference.
struct CarLevelSettings;

/// Works out one driving value from a car's stats.
class MetaTranslator : public Asset {
public:
    /// A field of CarLevelSettings.
    enum class Target : int32_t {
        // These numbers index a table in MetaTranslator.cpp, so a new value needs the same place
        // there, as well as a name in VT_ENUM and a slot in the group.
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
        IgnoreEnvGripLoss,
    };

    struct TranslatorInfluence {
        Ref<CompressionCurve> Curve;
        // Weights that add up to 1 let the value reach the far end of PhysicsRange when each curve
        // gives 1.
        float Weight = 0;

        // The curve has to be set. One whose Input is a source of boost contributes 0.
        float Evaluate(const CarMetaCache& stats) const { return Weight * Curve->Evaluate(stats); }
    };

    Target Output = Target::EarlyAcc;
    std::vector<TranslatorInfluence> Influences;
    Vec2 PhysicsRange{0, 0};  ///< the value when the influences add up to 0, and to 1 or more

    float ComputeInfluences(const CarMetaCache& stats) const;
    void Translate(const CarMetaCache& stats, CarLevelSettings& target) const;
};

/// A translator for every driving value.
class MetaTranslatorGroup : public Asset {
public:
    // Each slot should hold a translator whose Output has the slot's name, because SetTo goes by
    // the Output.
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

    /// Writes everything but the level and the curves.
    void SetTo(const CarMetaCache& stats, CarLevelSettings& target) const;
};

}  // namespace vt
