#include "events/VeloRankRankConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(VeloRankPlacementTable, Asset, Table);
VT_CLASS(VeloRankRankConfig, Asset, NormalPlayerCount, NormalRankUpPlayerCount, NormalRankDownPlayerCount,
         DebugPlayerCount, DebugRankUpPlayerCount, DebugRankDownPlayerCount, PlacementTable, RewardsPerPlacement);

}  // namespace vt
