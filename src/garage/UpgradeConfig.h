#pragma once

#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountList.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// The prices of the upgrades of every car of one rarity.
struct UpgradeCostTier {
    MetaGame::Rank BaseRank = MetaGame::Rank::Tier1;
    std::vector<UniAmountList> Costs;  ///< by the number of upgrades already bought
};

/// What it costs to improve a card, and what a duplicate is worth.
class UpgradeConfig : public Asset {
public:
    std::vector<UniAmountList> LevelUpCosts;              ///< the first leads from level 1 to level 2
    std::vector<UniAmount> OwnedCarConversionByRank;      ///< by rarity, while the car still needs blueprints
    std::vector<UniAmount> OwnedCarConversionByRankFull;  ///< by rarity, once it needs no more
    MetaGame::Rank CurrentMaxRank = MetaGame::Rank::Tier1;
    std::vector<UpgradeCostTier> UpgradeCosts;
};

}  // namespace vt
