#include "garage/parts/PartsConfig.h"

#include "car/stats/MetaModifier.h"
#include "garage/parts/PartDefinition.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(PartsConfig, Asset, Set, UnlocksAt, FuseEnhanceCosts, MaxPartRank, EnhanceMinRank, MaxPartStorage,
         EnhancingModifiers);

}  // namespace vt
