#include "garage/UpgradeConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(UpgradeCostTier, BaseRank, Costs);
VT_CLASS(UpgradeConfig, Asset, LevelUpCosts, OwnedCarConversionByRank, OwnedCarConversionByRankFull, CurrentMaxRank,
         UpgradeCosts);

}  // namespace vt
