#pragma once

#include <cstdint>
#include <vector>

#include "car/stats/CompressionCurve.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// Raises or lowers one stat of a car, or gives it a boost source.
class MetaModifier : public Asset {
public:
    CompressionCurve::Source Type = CompressionCurve::Source::MetaEarlyAcc;
    int32_t AbsoluteInfluence = 0;
    float PercentInfuence = 0;  ///< a fraction: 0.1 adds a tenth of the stat
};

/// What a car earns with each rank-up, from the second rank to the sixth.
class MetaTypeModifiers : public Asset {
public:
    std::vector<Ref<MetaModifier>> RankupC2B;
    std::vector<Ref<MetaModifier>> RankupB2A;
    std::vector<Ref<MetaModifier>> RankupA2S;
    std::vector<Ref<MetaModifier>> RankupS2SPlus;
    std::vector<Ref<MetaModifier>> RankupS2SPlusPlus;
};

}  // namespace vt
