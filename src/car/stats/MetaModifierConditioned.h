#pragma once

#include <cstdint>

#include "car/stats/MetaModifier.h"

namespace vt {

/// A modifier that counts only while its condition holds.
class MetaModifierConditioned : public MetaModifier {
public:
    /// The numbers are stored in recorded runs. From 100 and from 200 the stats follow in their usual order.
    enum class Condition : int32_t {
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
        METABOOSTSTRENGTH_LESSTHAN_PARAM1
    };

    Condition Limit = Condition::ALWAYS;
    float Param1 = 0;  ///< seconds, or a stat's threshold

    // Run-time state.
    int32_t Idx = 0;  ///< its place among the conditioned modifiers of its upgrade
};

/// A racing condition that holds.
struct ConditionState {
    MetaModifierConditioned::Condition Limit = MetaModifierConditioned::Condition::ALWAYS;
    int32_t State = 0;  ///< how many times its modifier counts
};

}  // namespace vt
