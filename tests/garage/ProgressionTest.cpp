/*
 * Checks what a car's progress costs and how it shows: blueprints for rank-ups, what a duplicate
 * car turns into, upgrade prices and the upgrade dots. The tests change car configs, settings and
 * the player in place and then ask static functions, so a value must be set before the call that
 * reads it.
 */
#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "framework/settings/GameSettings.h"
#include "game/profile/Card.h"
#include "garage/BlueprintData.h"
#include "garage/UpgradeConfig.h"
#include "garage/UpgradeIndicatorUI.h"
#include "lobby/toolkit/SimpleColorSet.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/GameTest.h"
#include "tests/support/ReadAsset.h"

namespace vt {
namespace {

using testing::ElementsAre;
using ECard = MetaGame::ECard;
using enum MetaGame::Rank;

using Progression = GameTest;

}  // namespace

TEST_F(Progression, RankUpsCostBlueprintsByRarity) {
    CarConfig& car = *CarConfig::GetCard(ECard::TAXI);
    // Equal ranks cost nothing, and neither does a start below the car's own rarity, as in Tier3
    // from Tier2. Tier6 is the last rank, so its next rank-up costs 0.
    for (const auto& [rarity, from, to, expected] : {std::tuple{Tier1, Tier1, Tier6, 62},
                                                     {Tier2, Tier2, Tier5, 9},
                                                     {Tier2, Tier3, Tier3, 0},
                                                     {Tier3, Tier2, Tier6, 0},
                                                     {Tier3, Tier3, Tier6, 9},
                                                     {Tier4, Tier5, Tier6, 2},
                                                     {Tier5, Tier5, Tier6, 1}}) {
        car.BaseRank = rarity;
        EXPECT_EQ(UpgradeConfig::GetTotalBlueprints(car, from, to), expected);
        EXPECT_EQ(UpgradeConfig::GetRankUpBlueprintCount(car, Tier6), 0);
    }
}

TEST_F(Progression, ADuplicateGivesBlueprintsWhileTheyAreOfUse) {
    UpgradeConfig& config = *Game::settings().UpgradeConfig;
    const CarConfig& car = *CarConfig::GetCard(ECard::TAXI);
    player->Cards.emplace_back(std::make_shared<Card>(ECard::TAXI))->rank = Tier2;
    config.CurrentMaxRank = Tier3;

    // 4 up to the present top rank, and the 8 of the rank-up beyond it.
    BlueprintData::AddAmount("taxi", 11);
    // 12 blueprints are of use and 11 are held, so a duplicate still gives one along with the
    // usual conversion. Once the twelfth is there, just the full conversion is left.
    EXPECT_THAT(UpgradeConfig::ConvertCard(car), ElementsAre(UniAmount::Make(UniAmount::Type::BLUEPRINT, "TAXI", 1),
                                                             config.OwnedCarConversionByRank[0]));
    BlueprintData::AddAmount(ECard::TAXI, 1);
    EXPECT_THAT(UpgradeConfig::ConvertCard(car), ElementsAre(config.OwnedCarConversionByRankFull[0]));

    // An unknown car name adds no entry, and taxi, TAXI and the enum value share one, hence the
    // size of 1. The player is dropped last, because the lines above need it.
    BlueprintData::AddAmount("bicycle", 1);
    EXPECT_EQ(player->Blueprints.size(), 1);
    Game::gamePlayer = nullptr;
    EXPECT_EQ(BlueprintData::GetAmount("TAXI"), 0);
}

TEST_F(Progression, UpgradePricesAddUpAndRepeatTheLast) {
    Game::settings().UpgradeConfig = ReadAsset<UpgradeConfig>(R"(UpgradeCosts:
        - [Tier1, [[[CURRENCY, A, 1]], [[CURRENCY, B, 10], [CURRENCY, A, 100]]]])");
    Card card(ECard::TAXI);
    // The last listed price repeats for the third upgrade: A is 1 + 100 + 100 and B is 10 + 10,
    // each currency merged into one item.
    EXPECT_THAT(UpgradeConfig::GetUpgradeCostUpTo(card, 3).Items,
                ElementsAre(UniAmount::Currency("A", 201), UniAmount::Currency("B", 20)));

    card.upgrade = 5;
    EXPECT_EQ(UpgradeConfig::GetUpgradeCost(card)->Items.size(), 2);
    EXPECT_THAT(UpgradeConfig::GetUpgradeCostUpTo(card, 5).Items, ElementsAre());
    EXPECT_EQ(UpgradeConfig::GetUpgradeCost(Card(ECard::THOR)), nullptr);
}

TEST_F(Progression, DotsTellUpgradesInForceFromThoseWhoseConditionFails) {
    const auto dots = Spawn("use: widgets/upgrade_dots")->Get<UpgradeIndicatorUI>();
    const auto card = std::make_shared<Card>(ECard::STARTUP);
    card->upgrade = 3;
    const std::vector<Color>& colors = dots->UpgradeStateColor->Colors;

    // The second upgrade depends on the race, and the third on 90 drift.
    for (const auto& [drift, third] : {std::pair{89, 2}, {90, 1}}) {
        // Set before Assign, which works out the colors. At 89 the third dot gets colors[2], at 90
        // colors[1]; the second counts as in force although its race is not known here.
        CarConfig::GetCard(card->type)->MetaCache.MetaDrift = drift;
        dots->Assign(card);

        std::vector<Color> shown;
        std::ranges::transform(dots->UpgradeDots, std::back_inserter(shown), &Image::GetColor);
        EXPECT_THAT(shown, ElementsAre(colors[1], colors[1], colors[third], colors[0], colors[0], colors[0]));
    }
}

}  // namespace vt
