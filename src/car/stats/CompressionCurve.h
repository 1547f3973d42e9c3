#pragma once

#include <cstdint>

#include "platform/core/math/Curve.h"
#include "platform/scene/content/Assets.h"

namespace vt {

struct CarMetaCache;

/// Turns one stat of a car into a value from 0 to 1.
class CompressionCurve : public Asset {
public:
    /// The nine stats, and then the four sources of boost that a car either has or lacks.
    enum class Source : int32_t {
        MetaEarlyAcc,
        MetaMidAcc,
        MetaMaxSpeed,
        MetaHandling,
        MetaDrift,
        MetaGrip,
        MetaOffroad,
        MetaBoostDuration,
        MetaBoostStrength,
        MetaBoostDrift,
        MetaBoostDrag,
        MetaBoostStart,
        MetaBoostTerrain,
    };

    /// The values of the stat at which the curve begins and ends.
    struct StatRange {
        int32_t x = 0;
        int32_t y = 0;
    };

    Source Input = Source::MetaEarlyAcc;
    StatRange MetaRange;
    vt::Curve Curve;  ///< over [0, 1]

    /// 0 when the input is a source of boost.
    float Evaluate(const CarMetaCache& stats) const;
    float Map(int32_t value) const;
};

}  // namespace vt
