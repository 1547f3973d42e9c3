/*
 * Holds the shipped garage settings to rules that the rest of the game counts on: complete cars,
 * affordable first upgrades, part lines without gaps, and packs whose draws match the odds they
 * display. The tests walk the real configuration instead of made-up data, so a change to an asset
 * can fail them without a change to code. SCOPED_TRACE names the car, part or pack at fault, since
 * one test covers many.
 */
#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "garage/UpgradeConfig.h"
#include "garage/packs/GachaConfig.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "platform/core/reflect/Enum.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using Rank = MetaGame::Rank;

// A text that is missing is logged, which fails these tests too.
using GarageContent = GameTest;

}  // namespace

TEST_F(GarageContent, EveryCarIsCompleteAndGetsFasterAsItIsDeveloped) {
    const UpgradeConfig& prices = *Game::settings().UpgradeConfig;
    const int32_t topLevel = Game::settings().CarMaxLevel;
    // One price per step between levels: a top level of 10 would need 9 entries.
    EXPECT_EQ(std::ssize(prices.LevelUpCosts), topLevel - 1);
    // COMINGSOON comes right after the last car in the enum, so its value is the number of cars.
    ASSERT_EQ(Game::settings().Cars().size(), static_cast<size_t>(MetaGame::ECard::COMINGSOON));

    for (const Ref<CarConfig> car : Game::settings().Cars()) {
        SCOPED_TRACE(car->Name());
        EXPECT_EQ(car->Name(), EnumName(car->EType));
        EXPECT_TRUE(GachaConfig::GetBasic(GachaConfig::GachaType::CAR)->HasCar(car->EType));

        // The rank serves as an index into the price tables, so each table needs an entry for it,
        // and the entry at that index has to name the same rank.
        const auto rarity = static_cast<size_t>(car->BaseRank);
        EXPECT_LT(rarity, prices.OwnedCarConversionByRank.size());
        EXPECT_LT(rarity, prices.OwnedCarConversionByRankFull.size());
        EXPECT_EQ(prices.UpgradeCosts.at(rarity).BaseRank, car->BaseRank);
        EXPECT_EQ(prices.UpgradeCosts.at(rarity).Costs.size(), CarConfig::UpgradeTiers.size());
        EXPECT_EQ(car->Upgrades.size(), CarConfig::UpgradeTiers.size());
        for (const Ref<PartDefinition> upgrade : car->Upgrades) {
            EXPECT_FALSE(upgrade->GetUpgradeLocalization().empty());
        }

        const CarLevelSettings stock = car->GetSettings(car->BaseRank, 1, 0, {}, nullptr, nullptr);
        const CarLevelSettings best = car->GetSettings(Rank::Tier6, topLevel, 6, {}, nullptr, nullptr);
        EXPECT_GT(stock.MaxSpeed, 34);
        // The margin of 10 makes full development a gain that can be felt, not just a rounding
        // difference.
        EXPECT_GT(best.MaxSpeed, stock.MaxSpeed + 10);
        for (const CarLevelSettings& settings : {stock, best}) {
            // The physics step divides by these rates, and a car drifts only while the second is the greater.
            EXPECT_GT(settings.SpeedToRotationCurveGrip.Evaluate(0), 0);
            EXPECT_GT(settings.SpeedToRotationCurveDrift.Evaluate(30), settings.SpeedToRotationCurveGrip.Evaluate(30));
        }
    }
}

TEST_F(GarageContent, ThreeLostRacesPayForTheFirstLevel) {
    const std::vector<UniAmount>& rewards = Game::leagueProgress->Leagues.front()->BaseRewards;
    for (const UniAmount& price : Game::settings().UpgradeConfig->LevelUpCosts.front().Items) {
        // Each currency of the price is checked by itself: a price of 300 needs a losing reward of
        // at least 100 of the same type and id.
        EXPECT_GE(3 * UniAmount::GetUniAmount(rewards, price.type, price.id), price.amount) << price.id;
    }
}

TEST_F(GarageContent, EveryLineOfPartsFusesToTheTopAndEnhancesFully) {
    const PartsConfig& config = *Game::settings().PartsConfig;
    std::set<std::string> reached;
    std::set<std::string_view> slots;

    for (const Ref<PartDefinition> definition : config.Set) {
        SCOPED_TRACE(definition->Name());
        slots.insert(definition->GetDefinitionType());
        // Only the lowest rarity starts a line; the higher ones have to be reached by fusing.
        if (definition->Rarity != Rank::Tier1) {
            continue;
        }

        std::array parts{definition->CreateInstance()};
        const std::string name = parts[0]->GetLocalization();
        // Fuse returns null at the end of a line. The body stores only a part that exists, so
        // parts[0] still holds the top one after the loop.
        for (auto part = parts[0]; part; part = config.Fuse(parts)) {
            EXPECT_EQ(part->GetLocalization(), name);
            reached.insert(part->DefID);
            parts = {part};
        }
        EXPECT_TRUE(parts[0]->IsSRank());

        while (!parts[0]->IsMaxEnahanced()) {
            const auto [first, second] = config.Enhance(parts);
            // Enhance may offer two results, and the first is preferred. If both are null the
            // assertion ends the test, which also keeps this loop from running forever.
            ASSERT_TRUE(parts[0] = first ? first : second);
        }
    }

    // A definition that no line leads to would make the reached set smaller than the configured
    // one.
    EXPECT_EQ(reached.size(), config.Set.size());
    // The set is sorted, so the names are expected in alphabetical order.
    EXPECT_THAT(slots, testing::ElementsAre("Damper_T", "ECU_T", "Tire_T", "Turbo_T"));
}

TEST_F(GarageContent, CarPacksFillEveryTierAndFeatureOneGroupInEachAtMost) {
    for (const Ref<GachaConfig> pack : Game::settings().Gachas) {
        SCOPED_TRACE(pack->Name());
        if (pack->Type != GachaConfig::GachaType::CAR) {
            continue;
        }

        for (const Rank tier : {Rank::Tier1, Rank::Tier2, Rank::Tier3, Rank::Tier4}) {
            EXPECT_EQ(CarConfig::GetBaseRank(pack->GetRandomCard(tier, {})), tier);
            EXPECT_LE(std::ranges::count(pack->Featuring, tier, &GachaFeaturing::Tier), 1);
        }
        for (const GachaFeaturing& group : pack->Featuring) {
            EXPECT_FALSE(group.Cars.empty());
            for (const MetaGame::ECard car : group.Cars) {
                EXPECT_TRUE(pack->HasCar(car) && CarConfig::GetBaseRank(car) == group.Tier) << EnumName(car);
            }
        }
    }
}

TEST_F(GarageContent, PacksKeepTheGuaranteesAndOddsThatTheyShow) {
    // With this many independent draws a share near one half strays by about 0.0016, so the
    // tolerance of 0.005 below leaves roughly three times that.
    constexpr int kDraws = 100'000;
    for (const Ref<GachaConfig> pack : Game::settings().Gachas) {
        SCOPED_TRACE(pack->Name());
        GachaCounters counters;
        std::array<float, 4> shares{};
        int32_t longestWait = 0;
        for (int i = 0; i < kDraws; ++i) {
            // GetTier also advances the counters, so the draws form one long sequence with its
            // guarantees at work.
            shares.at(static_cast<size_t>(pack->GetTier(counters))) += 1.0f / kDraws;
            // The counter holds the draws since the last S: after 9 misses the S comes on the
            // tenth draw at the earliest, hence the one added.
            longestWait = std::max(longestWait, counters.Tier4 + 1);
        }

        EXPECT_LE(longestWait, GachaConfig::GetGuaranteeDisplayCount(pack->Tier4));
        const std::array shown{pack->DisplayChanceTier1, pack->DisplayChanceTier2, pack->DisplayChanceTier3,
                               pack->DisplayChanceTier4};
        EXPECT_THAT(shares, testing::Pointwise(testing::FloatNear(0.005f), shown));
    }
}

}  // namespace vt
