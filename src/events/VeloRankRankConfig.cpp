/*
 * Registers the two assets of a ranking tier and answers for their values. All three counts follow
 * the same build switch, so the seats and the movers of a group come from one set of numbers.
 */
#include "events/VeloRankRankConfig.h"

#include "game/controller/Game.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(VeloRankPlacementTable, Asset, Table);
VT_CLASS(VeloRankRankConfig, Asset, NormalPlayerCount, NormalRankUpPlayerCount, NormalRankDownPlayerCount,
         DebugPlayerCount, DebugRankUpPlayerCount, DebugRankDownPlayerCount, PlacementTable, RewardsPerPlacement);

int32_t VeloRankPlacementTable::Get(int32_t position) const {
    // With a table of 10, 8, 5, position 1 earns 8 and position 7 earns 5.
    return NearestAt(Table, position);
}

int32_t VeloRankRankConfig::PlayerCount() const {
    return Game::isDebugBuild() ? DebugPlayerCount : NormalPlayerCount;
}

int32_t VeloRankRankConfig::RankUpPlayerCount() const {
    return Game::isDebugBuild() ? DebugRankUpPlayerCount : NormalRankUpPlayerCount;
}

int32_t VeloRankRankConfig::RankDownPlayerCount() const {
    return Game::isDebugBuild() ? DebugRankDownPlayerCount : NormalRankDownPlayerCount;
}

}  // namespace vt
