/*
 * Places a stat within MetaRange and reads the curve at that point. Evaluate picks the stat out of
 * the car's numbers, and Map does the arithmetic for a bare value.
 */
#include "car/stats/CompressionCurve.h"

#include "car/stats/CarMetaCache.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(CompressionCurve::Source, MetaEarlyAcc, MetaMidAcc, MetaMaxSpeed, MetaHandling, MetaDrift, MetaGrip,
        MetaOffroad, MetaBoostDuration, MetaBoostStrength, MetaBoostDrift, MetaBoostDrag, MetaBoostStart,
        MetaBoostTerrain);
VT_RECORD(CompressionCurve::StatRange, x, y);
VT_CLASS(CompressionCurve, Asset, Input, MetaRange, Curve);

float CompressionCurve::Evaluate(const CarMetaCache& stats) const {
    // The check comes first because a source of boost lies past the end of the table behind
    // operator[].
    return IsCarStat(Input) ? Map(stats[Input]) : 0;
}

float CompressionCurve::Map(int32_t value) const {
    // With a range of 100 to 300, a value of 150 reads the curve at 0.25.
    return Curve.Evaluate(
        InverseLerp(static_cast<float>(MetaRange.x), static_cast<float>(MetaRange.y), static_cast<float>(value)));
}

}  // namespace vt
