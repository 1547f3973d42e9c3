/*
 * Decides whether, and how many times, a bonus applies, and describes its condition. A limit is
 * either a threshold on a stat, which StatTestOf recognises by its number, or a racing condition,
 * which HoldsInRace checks against the car's clock readings. AddupTo asks for the count and then
 * lets the base class add the bonus that many times. The texts and icon names make the same split,
 * so that a threshold is shown by its stat.
 */
#include "car/stats/MetaModifierConditioned.h"

#include <optional>

#include "car/stats/RacingState.h"
#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"

namespace vt {
namespace {

using Condition = MetaModifierConditioned::Condition;
using enum Condition;

// A threshold condition taken apart: the stat it looks at, and whether the stat has to reach
// Param1 or stay below it.
struct StatTest {
    CompressionCurve::Source stat;
    bool wantsMore;
};

// Gives nothing for a racing condition, which is how the callers tell the two kinds apart.
std::optional<StatTest> StatTestOf(Condition limit) {
    for (const Condition first : {METAEARLYACC_GREATERTHAN_PARAM1, METAEARLYACC_LESSTHAN_PARAM1}) {
        // Each block of thresholds follows the order of Source, so the distance from the block's
        // first entry is the stat. METAGRIP_LESSTHAN_PARAM1 is 205: less 100 it is 105, which is
        // no stat, and less 200 it is 5, MetaGrip. Racing conditions lie below 100 and come out
        // negative both times.
        const auto stat = static_cast<CompressionCurve::Source>(static_cast<int>(limit) - static_cast<int>(first));
        if (IsCarStat(stat)) {
            return StatTest{stat, first == METAEARLYACC_GREATERTHAN_PARAM1};
        }
    }
    return std::nullopt;
}

}  // namespace

VT_ENUM(MetaModifierConditioned::Condition, ALWAYS, IN_FIRST_PARAM1_SECONDS, AFTER_PARAM1_SECONDS, EVERY_PARAM1_SECONDS,
        AFTER_DRIFTSTATE_FOR_PARAM1_SECONDS, AFTER_DRAGSTATE_FOR_PARAM1_SECONDS, AFTER_TERRAIN_FOR_PARAM1_SECONDS,
        AFTER_ANYSTATE_FOR_PARAM1_SECONDS, AFTER_COLLISION_FOR_PARAM1_SECONDS, AFTER_CLOSE_TO_WALL_FOR_PARAM1_SECONDS,
        NO_COLLISION, AFTER_STARTSTATE_FOR_PARAM1_SECONDS, RACING_END, METAEARLYACC_GREATERTHAN_PARAM1,
        METAMIDACC_GREATERTHAN_PARAM1, METAMAXSPEED_GREATERTHAN_PARAM1, METAHANDLING_GREATERTHAN_PARAM1,
        METADRIFT_GREATERTHAN_PARAM1, METAGRIP_GREATERTHAN_PARAM1, METAOFFROAD_GREATERTHAN_PARAM1,
        METABOOSTDURATION_GREATERTHAN_PARAM1, METABOOSTSTRENGTH_GREATERTHAN_PARAM1, METAEARLYACC_LESSTHAN_PARAM1,
        METAMIDACC_LESSTHAN_PARAM1, METAMAXSPEED_LESSTHAN_PARAM1, METAHANDLING_LESSTHAN_PARAM1,
        METADRIFT_LESSTHAN_PARAM1, METAGRIP_LESSTHAN_PARAM1, METAOFFROAD_LESSTHAN_PARAM1,
        METABOOSTDURATION_LESSTHAN_PARAM1, METABOOSTSTRENGTH_LESSTHAN_PARAM1);
VT_CLASS(MetaModifierConditioned, MetaModifier, Limit, Param1);

int32_t MetaModifierConditioned::AddupTo(const CarMetaCache& current, CarMetaCache& absolutes,
                                         CarMetaCacheFloats& percentages, const RacingState* car) const {
    // Only this condition can apply more than once. Without a car it goes through
    // ConditionTriggered instead, which gives 0.
    const bool stacks = car != nullptr && Limit == EVERY_PARAM1_SECONDS;
    const int32_t times = stacks ? PeriodsPassed(*car) : int32_t{ConditionTriggered(current, car)};

    // Repeating the base call makes the bonus grow with the count: +5 applied three times adds 15.
    // A count of 0 leaves both sums untouched.
    for (int32_t i = 0; i < times; ++i) {
        MetaModifier::AddupTo(current, absolutes, percentages, car);
    }
    return times;
}

bool MetaModifierConditioned::ConditionTriggered(const CarMetaCache& current, const RacingState* car) const {
    // Thresholds are tested before the car is looked at, so they work in the garage as well.
    if (const auto test = StatTestOf(Limit)) {
        const auto value = static_cast<float>(current[test->stat]);
        // With a Param1 of 50, a stat of 50 meets "greater than" and a stat of 49 meets "less
        // than"; no stat meets both.
        return test->wantsMore ? value >= Param1 : value < Param1;
    }
    // The null check has to come first, since HoldsInRace takes a reference.
    return car != nullptr && HoldsInRace(*car);
}

bool MetaModifierConditioned::HoldsInRace(const RacingState& car) const {
    switch (Limit) {
        case ALWAYS:
            return true;
        case IN_FIRST_PARAM1_SECONDS:
            return car.TimeFromStart < Param1;
        case AFTER_PARAM1_SECONDS:
            return car.TimeFromStart >= Param1;
        case EVERY_PARAM1_SECONDS:
            // The condition first holds when one whole period is over; AddupTo takes the count
            // itself from PeriodsPassed.
            return PeriodsPassed(car) > 0;
        case AFTER_DRIFTSTATE_FOR_PARAM1_SECONDS:
            // This holds up to Param1 seconds after the last drift. A car that has not drifted yet
            // has kLongAgo here, so at a Now of 20 the gap is 1020 seconds and an ordinary Param1
            // is exceeded.
            return car.Now - car.LastTimeDriftState <= Param1;
        case AFTER_DRAGSTATE_FOR_PARAM1_SECONDS:
            return car.Now - car.LastTimeDragState <= Param1;
        case AFTER_TERRAIN_FOR_PARAM1_SECONDS:
            return car.Now - car.LastTimeTerrainState <= Param1;
        case AFTER_STARTSTATE_FOR_PARAM1_SECONDS:
            return car.Now - car.LastTimeStartState <= Param1;
        case AFTER_ANYSTATE_FOR_PARAM1_SECONDS:
            return car.Now - car.LastTimeAnyState() <= Param1;
        case AFTER_COLLISION_FOR_PARAM1_SECONDS:
            // For a car that was never hit the gap is enormous, because kNeverHit is the lowest
            // float.
            return car.Now - car.LastHitTime < Param1;
        case AFTER_CLOSE_TO_WALL_FOR_PARAM1_SECONDS:
            return car.Now - car.LastTimeCloseToWallEffect < Param1;
        case NO_COLLISION:
            // A real hit is stamped with the game clock, so a negative time stands for no hit so
            // far. Once a hit is recorded, the condition stays false for as long as that time is
            // kept.
            return car.LastHitTime < 0;
        // RACING_END ends up here and never holds; thresholds were dealt with in
        // ConditionTriggered.
        default:
            return false;
    }
}

int32_t MetaModifierConditioned::PeriodsPassed(const RacingState& car) const {
    // With a Param1 of 10, 35 seconds into the race make 3 periods. A Param1 of 0 or less counts
    // as no periods, which also avoids dividing by zero.
    return Param1 > 0 ? FloorToInt(car.TimeFromStart / Param1) : 0;
}

bool MetaModifierConditioned::IsRacingCondition() const {
    // A new racing condition has to be numbered between these two to count as one. The thresholds
    // start at 100 and so fall outside.
    return Limit > ALWAYS && Limit < RACING_END;
}

std::string MetaModifierConditioned::GetUpgradeLocalization() const {
    // Only a stat threshold goes without its condition: ALWAYS and RACING_END are told as the racing ones are.
    std::string bonus = MetaModifier::GetUpgradeLocalization();
    if (Limit > RACING_END) {
        return bonus;
    }

    // The text's key is built from the enum name, as in COND_NO_COLLISION, so renaming a condition
    // means renaming its text too.
    const std::string condition = Format(Game::localization->Get("COND_" + EnumName(Limit)), Param1);
    return Format(Game::localization->Get(Localization::EKey::UPGRADEDESCTEMPLATE), bonus, condition);
}

std::string MetaModifierConditioned::GetConditionDesc() const {
    const auto test = StatTestOf(Limit);
    if (!test) {
        return {};
    }

    const auto key = test->wantsMore ? Localization::EKey::CONDMORE : Localization::EKey::CONDLESS;
    return Format(Game::localization->Get(key), LocalizedStat(EnumName(test->stat)), Param1);
}

std::string MetaModifierConditioned::GetIconID() const {
    const auto test = StatTestOf(Limit);
    return test ? EnumName(test->stat) : std::string();
}

std::string MetaModifierConditioned::ToRacingSubIcon(Condition limit) {
    // Conditions that concern the same source of boost share its icon, and both of the timed ones
    // from the start use the start boost's.
    switch (limit) {
        case IN_FIRST_PARAM1_SECONDS:
        case AFTER_PARAM1_SECONDS:
        case AFTER_STARTSTATE_FOR_PARAM1_SECONDS:
            return "MetaBoostStart";
        case AFTER_DRIFTSTATE_FOR_PARAM1_SECONDS:
            return "MetaBoostDrift";
        case AFTER_DRAGSTATE_FOR_PARAM1_SECONDS:
            return "MetaBoostDrag";
        case AFTER_TERRAIN_FOR_PARAM1_SECONDS:
            return "MetaBoostTerrain";
        case AFTER_ANYSTATE_FOR_PARAM1_SECONDS:
            return "MetaBoostDuration";
        default:
            // The rest, such as NO_COLLISION, go by their own enum name, so an icon has to exist
            // under that name.
            return EnumName(limit);
    }
}

}  // namespace vt
