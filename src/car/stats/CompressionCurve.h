#pragma once

#include <cstdint>

#include "platform/core/math/Curve.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// Maps one stat onto a fraction, so that a point counts for more at some heights than at others.
class CompressionCurve : public Asset {
public:
    /// The nine stats of CarMetaCache, then its four boost sources.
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
        MetaBoostTerrain
    };

    struct Range {
        int32_t x = 0;  ///< the stat at the curve's start
        int32_t y = 0;  ///< the stat at its end
    };

    Source Input = Source::MetaEarlyAcc;
    Range MetaRange;
    vt::Curve Curve;  ///< over 0 to 1
};

}  // namespace vt
