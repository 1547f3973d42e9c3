#pragma once

#include <cstdint>
#include <vector>

#include "game/amounts/UniAmountList.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// The points that a day's places earn.
class VeloRankPlacementTable : public Asset {
public:
    std::vector<int32_t> Table;  ///< first place first

    /// `position` counts from 0. Those beyond the table earn its last entry.
    int32_t Get(int32_t position) const;
};

/// One tier of the weekly ranking: the size of its groups, how many move up and down, and the rewards.
class VeloRankRankConfig : public Asset {
public:
    int32_t NormalPlayerCount = 20;
    int32_t NormalRankUpPlayerCount = 3;
    int32_t NormalRankDownPlayerCount = 2;
    int32_t DebugPlayerCount = 3;
    int32_t DebugRankUpPlayerCount = 1;
    int32_t DebugRankDownPlayerCount = 1;

    Ref<VeloRankPlacementTable> PlacementTable;
    std::vector<UniAmountList> RewardsPerPlacement;  ///< first place first

    // The counts of the running build.
    int32_t PlayerCount() const;
    int32_t RankUpPlayerCount() const;
    int32_t RankDownPlayerCount() const;
};

}  // namespace vt
