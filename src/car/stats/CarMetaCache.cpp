/*
 * Folds bonuses into a car's nine stats. AddTo sums whole numbers, while ApplyTo grows each stat
 * by a fraction of what it holds at that moment, so whatever was added to it before is scaled too.
 */
#include "car/stats/CarMetaCache.h"

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(CarMetaCache, MetaEarlyAcc, MetaMidAcc, MetaMaxSpeed, MetaHandling, MetaDrift, MetaGrip, MetaOffroad,
          MetaBoostDuration, MetaBoostStrength, MetaBoostDrift, MetaBoostDrag, MetaBoostStart, MetaBoostTerrain);

void CarMetaCache::AddTo(CarMetaCache& result) const {
    for (const auto stat : kCarStats) {
        result[stat] += (*this)[stat];
    }

    // Or-ing keeps a source that the result already has; an assignment would drop it.
    result.MetaBoostDrift |= MetaBoostDrift;
    result.MetaBoostDrag |= MetaBoostDrag;
    result.MetaBoostStart |= MetaBoostStart;
    result.MetaBoostTerrain |= MetaBoostTerrain;
}

void CarMetaCacheFloats::ApplyTo(CarMetaCache& result) const {
    for (const auto stat : kCarStats) {
        // A stat of 50 with a fraction of 0.1 gains 5 and becomes 55, while a stat of 0 gains
        // nothing.
        result[stat] += RoundToInt((*this)[stat] * static_cast<float>(result[stat]));
    }
}

}  // namespace vt
