#pragma once

#include <cstdint>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmountList.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class CarConfig;
struct Card;

/// The prices of the upgrades of all cars of one rarity.
struct UpgradeCostTier {
    MetaGame::Rank BaseRank{};
    std::vector<UniAmountList> Costs;  ///< by the number of upgrades bought before
};

/// What it costs to develop a card, and what a duplicate is worth.
/// Prices are the same for all types of car: expand them for the car's type before showing or paying them.
class UpgradeConfig : public Asset {
public:
    std::vector<UniAmountList> LevelUpCosts;  ///< the first entry leads from level 1 to 2
    /// By base rank: what a duplicate gives besides its blueprint.
    std::vector<UniAmount> OwnedCarConversionByRank;
    /// By base rank: what a duplicate gives once the player has all the blueprints that the car can use.
    std::vector<UniAmount> OwnedCarConversionByRankFull;
    MetaGame::Rank CurrentMaxRank{};
    std::vector<UpgradeCostTier> UpgradeCosts;

    /// The blueprints that a rank-up takes, built into the game: a row for each base rank up to Tier5, and in it an
    /// entry for each rank from the base rank on. Each row ends with the 0 of Tier6, which has no rank-up.
    static inline const std::vector<std::vector<int32_t>> RankupTable{
        {2, 4, 8, 16, 32, 0}, {2, 3, 4, 6, 0}, {2, 3, 4, 0}, {1, 2, 0}, {1, 0}};

    // The lookups read the game's settings.

    /// 0 when there is no rank-up from `currentRank`.
    static int32_t GetRankUpBlueprintCount(const CarConfig& car, MetaGame::Rank currentRank);
    static int32_t GetTotalBlueprints(const CarConfig& car, MetaGame::Rank fromRank, MetaGame::Rank toRank);
    /// How many blueprints are of use to a card of this rank. It counts the rank-up from CurrentMaxRank too, so
    /// that a player can be ready for the day when that is raised.
    static int32_t GetUsefulBlueprints(const CarConfig& car, MetaGame::Rank currentRank);

    /// The price of the next upgrade; null when the car's rarity has no prices.
    static const UniAmountList* GetUpgradeCost(const Card& card);
    /// The price of bringing the card to `upgrade` upgrades.
    static UniAmountList GetUpgradeCostUpTo(const Card& card, int32_t upgrade);
    static UniAmountList GetUpgradeCostFromUpTo(const Card& card, int32_t from, int32_t upgrade);

    /// What the current profile gets for a duplicate of a car that it owns. The caller grants it.
    static std::vector<UniAmount> ConvertCard(const CarConfig& car);
};

}  // namespace vt
