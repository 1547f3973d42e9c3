#include "car/stats/MetaModifier.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(MetaModifier, Asset, Type, AbsoluteInfluence, PercentInfuence);
VT_CLASS(MetaTypeModifiers, Asset, RankupC2B, RankupB2A, RankupA2S, RankupS2SPlus, RankupS2SPlusPlus);

}  // namespace vt
