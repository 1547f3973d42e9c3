#include "garage/UpgradeConfig.h"

#include <algorithm>

#include "car/stats/CarConfig.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/BlueprintData.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"

namespace vt {
namespace {

using Rank = MetaGame::Rank;

Rank Next(Rank rank) {
    return static_cast<Rank>(static_cast<int32_t>(rank) + 1);
}

/// An upgrade past the end of the list costs what the last one does.
const UniAmountList* FindUpgradeCost(const Card& card, int32_t upgrade) {
    const auto& tiers = Game::settings().UpgradeConfig->UpgradeCosts;
    const auto tier = std::ranges::find(tiers, card.GetBaseRarity(), &UpgradeCostTier::BaseRank);
    if (tier == tiers.end() || tier->Costs.empty()) {
        return nullptr;
    }
    return &tier->Costs[std::clamp<ptrdiff_t>(upgrade, 0, std::ssize(tier->Costs) - 1)];
}

}  // namespace

VT_RECORD(UpgradeCostTier, BaseRank, Costs);
VT_CLASS(UpgradeConfig, Asset, LevelUpCosts, OwnedCarConversionByRank, OwnedCarConversionByRankFull, CurrentMaxRank,
         UpgradeCosts);

int32_t UpgradeConfig::GetRankUpBlueprintCount(const CarConfig& car, Rank currentRank) {
    const auto row = static_cast<size_t>(car.BaseRank);
    if (row >= RankupTable.size() || currentRank < car.BaseRank) {
        return 0;
    }
    const size_t column = static_cast<size_t>(currentRank) - row;
    return column < RankupTable[row].size() ? RankupTable[row][column] : 0;
}

int32_t UpgradeConfig::GetTotalBlueprints(const CarConfig& car, Rank fromRank, Rank toRank) {
    if (fromRank < car.BaseRank) {
        return 0;
    }

    int32_t total = 0;
    for (Rank rank = fromRank; rank < std::min(toRank, Rank::Tier6); rank = Next(rank)) {
        total += GetRankUpBlueprintCount(car, rank);
    }
    return total;
}

int32_t UpgradeConfig::GetUsefulBlueprints(const CarConfig& car, Rank currentRank) {
    return GetTotalBlueprints(car, currentRank, Next(Game::settings().UpgradeConfig->CurrentMaxRank));
}

const UniAmountList* UpgradeConfig::GetUpgradeCost(const Card& card) {
    return FindUpgradeCost(card, card.upgrade);
}

UniAmountList UpgradeConfig::GetUpgradeCostUpTo(const Card& card, int32_t upgrade) {
    return GetUpgradeCostFromUpTo(card, card.upgrade, upgrade);
}

UniAmountList UpgradeConfig::GetUpgradeCostFromUpTo(const Card& card, int32_t from, int32_t upgrade) {
    UniAmountList total;
    for (int32_t i = from; i < upgrade; ++i) {
        if (const UniAmountList* cost = FindUpgradeCost(card, i)) {
            UniAmount::MergeAllIntoList(cost->Items, total.Items);
        }
    }
    return total;
}

std::vector<UniAmount> UpgradeConfig::ConvertCard(const CarConfig& car) {
    const UpgradeConfig& config = *Game::settings().UpgradeConfig;
    const auto rarity = static_cast<size_t>(car.BaseRank);
    const auto owned = Game::gamePlayer->GetOwnedCard(car.EType);

    if (BlueprintData::GetAmount(car.EType) >= GetUsefulBlueprints(car, owned ? owned->rank : car.BaseRank)) {
        return {config.OwnedCarConversionByRankFull.at(rarity)};
    }
    return {UniAmount::Make(UniAmount::Type::BLUEPRINT, EnumName(car.EType), 1),
            config.OwnedCarConversionByRank.at(rarity)};
}

}  // namespace vt
