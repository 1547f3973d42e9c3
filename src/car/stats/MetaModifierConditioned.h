#pragma once

#include <cstdint>
#include <string>

#include "car/stats/MetaModifier.h"

namespace vt {

/// A bonus that counts only while a stat passes a threshold, or while something holds in the race.
class MetaModifierConditioned final : public MetaModifier {
public:
    /// The numbers are stored in recorded runs.
    enum class Condition : int32_t {
        // These need a car in a race: in the garage even ALWAYS is false.
        ALWAYS,
        IN_FIRST_PARAM1_SECONDS,
        AFTER_PARAM1_SECONDS,
        EVERY_PARAM1_SECONDS,
        AFTER_DRIFTSTATE_FOR_PARAM1_SECONDS,
        AFTER_DRAGSTATE_FOR_PARAM1_SECONDS,
        AFTER_TERRAIN_FOR_PARAM1_SECONDS,
        AFTER_ANYSTATE_FOR_PARAM1_SECONDS,
        AFTER_COLLISION_FOR_PARAM1_SECONDS,
        AFTER_CLOSE_TO_WALL_FOR_PARAM1_SECONDS,
        NO_COLLISION,
        AFTER_STARTSTATE_FOR_PARAM1_SECONDS,
        RACING_END,

        // In the order of kCarStats. "Greater than" holds on equality too.
        METAEARLYACC_GREATERTHAN_PARAM1 = 100,
        METAMIDACC_GREATERTHAN_PARAM1,
        METAMAXSPEED_GREATERTHAN_PARAM1,
        METAHANDLING_GREATERTHAN_PARAM1,
        METADRIFT_GREATERTHAN_PARAM1,
        METAGRIP_GREATERTHAN_PARAM1,
        METAOFFROAD_GREATERTHAN_PARAM1,
        METABOOSTDURATION_GREATERTHAN_PARAM1,
        METABOOSTSTRENGTH_GREATERTHAN_PARAM1,

        METAEARLYACC_LESSTHAN_PARAM1 = 200,
        METAMIDACC_LESSTHAN_PARAM1,
        METAMAXSPEED_LESSTHAN_PARAM1,
        METAHANDLING_LESSTHAN_PARAM1,
        METADRIFT_LESSTHAN_PARAM1,
        METAGRIP_LESSTHAN_PARAM1,
        METAOFFROAD_LESSTHAN_PARAM1,
        METABOOSTDURATION_LESSTHAN_PARAM1,
        METABOOSTSTRENGTH_LESSTHAN_PARAM1,
    };

    Condition Limit = Condition::ALWAYS;
    float Param1 = 0;  ///< seconds, or the threshold
    int32_t Idx = 0;   ///< among the conditioned modifiers of its upgrade; CarConfig::GetRacingConditionals writes it

    int32_t AddupTo(const CarMetaCache& current, CarMetaCache& absolutes, CarMetaCacheFloats& percentages,
                    const RacingState* car) const override;
    bool ConditionTriggered(const CarMetaCache& current, const RacingState* car) const;
    /// Whether the condition can come and go during a race.
    bool IsRacingCondition() const;
    static bool IsShownWhenRemoved(Condition limit) { return limit == Condition::NO_COLLISION; }

    using MetaModifier::GetUpgradeLocalization;
    /// With the racing condition spelled out.
    std::string GetUpgradeLocalization() const override;
    /// "Grip above 50"; empty unless the condition is on a stat.
    std::string GetConditionDesc() const;

    // Names in Game::partMods.

    /// Empty unless the condition is on a stat.
    std::string GetIconID() const;
    std::string GetRacingSubIcon() const { return ToRacingSubIcon(Limit); }
    static std::string ToRacingSubIcon(Condition limit);

private:
    bool HoldsInRace(const RacingState& car) const;
    int32_t PeriodsPassed(const RacingState& car) const;
};

/// A racing condition that holds.
struct ConditionState {
    MetaModifierConditioned::Condition Limit{};
    int32_t State = 0;  ///< how many times its modifier applies

    bool operator==(const ConditionState&) const = default;
};

}  // namespace vt
