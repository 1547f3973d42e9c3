/*
 * Turns a car's stats into the values it drives with. For each driving value a translator adds up
 * weighted curve readings, maps the sum onto a physical range and writes it to the field that its
 * Output selects. The group runs its translators one after another on the same target and then
 * copies the sources of boost. Stats are only read, so they have to be final before SetTo is
 * called.
 */
#include "car/stats/MetaTranslator.h"

#include <array>

#include "car/stats/CarLevelSettings.h"
#include "car/stats/CarMetaCache.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

/// In the order of MetaTranslator::Target.
constexpr std::array kDrivingValues{
    &CarLevelSettings::EarlyAcc,
    &CarLevelSettings::MidAcc,
    &CarLevelSettings::Force,
    &CarLevelSettings::MaxSpeed,
    &CarLevelSettings::SideFriction,
    &CarLevelSettings::ThrottleSideFrictionLoss,
    &CarLevelSettings::BrakesSideFriction,
    &CarLevelSettings::PoseVsFullDriftSideFriction,
    &CarLevelSettings::GripLooseTime,
    &CarLevelSettings::GripGainTime,
    &CarLevelSettings::RotationDriftModifier,
    &CarLevelSettings::PoseRotationModifier,
    &CarLevelSettings::NoobilitySpeedLoss,
    &CarLevelSettings::DriftBoostTime,
    &CarLevelSettings::DriftBoostModifier,
    &CarLevelSettings::DriftBoostModifierMaxSpeed,
    &CarLevelSettings::OverdriveBoostDuration,
    &CarLevelSettings::IgnoreEnvSlowDown,
    &CarLevelSettings::IgnoreEnvGripLoss,
};

}  // namespace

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

// Without influences the sum stays 0, and the result is PhysicsRange.x.
float MetaTranslator::ComputeInfluences(const CarMetaCache& stats) const {
    float sum = 0;
    for (const TranslatorInfluence& influence : Influences) {
        sum += influence.Evaluate(stats);
    }
    // Weights of 0.5 and 0.5 on curve values of 0.8 and 0.4 add up to 0.6, which a range of 10 to
    // 30 turns into 22. An x above y is fine, and makes the value fall as the sum grows.
    return Lerp(PhysicsRange.x, PhysicsRange.y, sum);
}

void MetaTranslator::Translate(const CarMetaCache& stats, CarLevelSettings& target) const {
    // A negative Output becomes a huge size_t, so this one comparison covers both ends, and an
    // Output outside the table leaves the target as it was.
    if (const auto index = static_cast<size_t>(Output); index < kDrivingValues.size()) {
        // The table is indexed by the number of the Target, so the two have to keep the same
        // order; swapping entries in just one would write values to the wrong fields.
        target.*kDrivingValues[index] = ComputeInfluences(stats);
    }
}

void MetaTranslatorGroup::SetTo(const CarMetaCache& stats, CarLevelSettings& target) const {
    // The slot does not decide which field is written, the translator's own Output does. If two
    // translators share an Output, the later one in this list wins. All nineteen slots have to be
    // set, since each is dereferenced.
    for (const Ref<MetaTranslator> translator :
         {EarlyAcc, MidAcc, Force, MaxSpeed, SideFriction, ThrottleSideFrictionLoss, BrakesSideFriction,
          PoseVsFullDriftSideFriction, GripLooseTime, GripGainTime, RotationDriftModifier, PoseRotationModifier,
          NoobilitySpeedLoss, DriftBoostTime, DriftBoostModifier, DriftBoostModifierMaxSpeed, OverdriveBoostDuration,
          IgnoreEnvSlowDown, IgnoreEnvGripLoss}) {
        translator->Translate(stats, target);
    }

    // These are assigned rather than or-ed, so a target that is used again loses a boost that the
    // new stats lack.
    target.HasDriftBoost = stats.MetaBoostDrift;
    target.HasDragBoost = stats.MetaBoostDrag;
    target.HasStartBoost = stats.MetaBoostStart;
    target.HasTerrainBoost = stats.MetaBoostTerrain;
}

}  // namespace vt
