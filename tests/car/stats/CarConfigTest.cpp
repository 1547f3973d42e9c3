/*
 * Checks how a car's stats are put together and turned into driving values. A CarConfig starts
 * from stats blended by level, adds modifiers from rank, upgrades, parts and skin in stages, and
 * leaves the totals in its MetaCache; translators turn such stats into CarLevelSettings. Modifiers
 * with a racing condition need a RacingState and are left out when none is passed. Several tests
 * use a car with 80 handling, so that the total shows which modifiers counted.
 */
#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "car/stats/CarSettings.h"
#include "car/stats/MetaTranslator.h"
#include "car/stats/RacingState.h"
#include "framework/settings/GameSettings.h"
#include "garage/parts/PartDefinition.h"
#include "platform/core/reflect/Enum.h"
#include "shop/SkinData.h"
#include "tests/support/GameTest.h"
#include "tests/support/ReadAsset.h"

namespace vt {
namespace {

using testing::ElementsAre;
using Condition = MetaModifierConditioned::Condition;
using ECard = MetaGame::ECard;
using Rank = MetaGame::Rank;
using enum Condition;

using CarStats = GameTest;

/// A car with 80 handling at every level.
Ref<CarConfig> MakeCar(std::string_view fields) {
    return ReadAsset<CarConfig>(fmt::format(R"({{
        BaseSettingsMin: {{Meta: {{MetaHandling: 80}}}}, BaseSettingsMax: {{Meta: {{MetaHandling: 80}}}},
        TranslatorGroup: driving/Translators, {}}})",
                                            fields));
}

// The parameter is a stat value for the threshold conditions and a number of seconds for the timed
// ones.
Ref<MetaModifier> Handling(int amount, Condition limit, float parameter) {
    const auto modifier = Assets::Create<MetaModifierConditioned>();
    modifier->Type = CompressionCurve::Source::MetaHandling;
    modifier->AbsoluteInfluence = amount;
    modifier->Limit = limit;
    modifier->Param1 = parameter;
    return modifier;
}

}  // namespace

TEST_F(CarStats, BlendByLevelAndRoundHalvesToEven) {
    Game::settings().CarMaxLevel = 3;
    const auto min = ReadAsset<CarSettings>("{Meta: [12, 13, -1], Noobility: [[0, 0]]}");
    const auto max = ReadAsset<CarSettings>("{Meta: [13, 14, 0], Noobility: [[0, 10]]}");

    // Level 1 is the bottom and 3 the top, so level 2 lies half way: 12.5 becomes 12, 13.5 becomes
    // 14 and -0.5 becomes 0. Levels 0 and 9 lie outside and take the nearest end.
    for (const auto& [level, expected] :
         {std::pair{0, std::array{12, 13, -1}}, {2, {12, 14, 0}}, {3, {13, 14, 0}}, {9, {13, 14, 0}}}) {
        CarMetaCache stats;
        CarSettings::GetInterpolatedMeta(stats, *min, *max, level);
        EXPECT_EQ((std::array{stats.MetaEarlyAcc, stats.MetaMidAcc, stats.MetaMaxSpeed}), expected) << level;
    }

    CarLevelSettings settings;
    // Level 2 puts the curve half way between 0 and 10. The additional curve then lifts it by 8 to
    // 13, and limitByMax holds that at 10, the value of the max settings.
    settings.IntializeCurves(*min, *max, 2);
    EXPECT_EQ(settings.Noobility.Evaluate(0), 5);
    settings.Noobility.additional = {Curve{{{0, 8}}}};
    EXPECT_EQ(settings.Noobility.Evaluate(0), 13);
    settings.Noobility.limitByMax = true;
    EXPECT_EQ(settings.Noobility.Evaluate(0), 10);
    EXPECT_EQ(CarLevelSettings::PrintCurve({{{0, 8}, {1.5f, 2}}}), "[0,8],[1.5,2],");

    Game::settings().CarMaxLevel = 1;
    EXPECT_EQ(CarSettings::NormalizedLevel(5), 0);
}

TEST_F(CarStats, AccelerationStepsDownAtTheMidPointAndFadesAtTheTop) {
    Game::settings().CarAccMidPointContant = 20;
    Game::settings().CarAccMidPointMaxSpeedRatio = 0.5f;
    Game::settings().AccelerationEndSmoothing = 0.9f;
    const CarLevelSettings settings{.EarlyAcc = 10, .MidAcc = 4};

    // Both midpoint settings give 20 here, as half of the top speed of 40 is 20 too, and at
    // exactly 20 the lower rate already applies. The fade starts at 0.9 * 40 = 36 and reaches 0 at
    // 40, so 38 leaves half of 4. Beyond the top speed the limit stays 0.
    for (const auto& [speed, expected] : {std::pair{19.9f, 10.0f}, {20, 4}, {36, 4}, {38, 2}, {40, 0}, {50, 0}}) {
        EXPECT_NEAR(settings.GetAccelerationLimit(speed, 40), expected, 1e-4) << speed;
    }
}

TEST_F(CarStats, EachStageAddsItsAmountsAndThenItsPercentages) {
    const auto car = MakeCar(R"(
        HiddenUpgrades: [[MetaHandling, 0, 0.1], [MetaBoostDrag]],
        TypeModifiers: {RankupC2B: [[MetaHandling, 4]], RankupA2S: [[MetaHandling, 10]],
                        RankupS2SPlus: [[MetaHandling, 1000]]},
        Upgrades: [{Modifiers: [[MetaHandling, 0, 0.25]]}, {Modifiers: [[MetaHandling, 2]]}])");

    // The upgrades are a count: -2 acts as none and 10 as the two there are. Tier3 adds the first
    // rank-up, 88 + 4 = 92, and the last case adds the second upgrade's 2 to 128. The 1000 would
    // show if Tier4 took one rank-up too many.
    struct Case {
        Rank rank;
        int upgrades, handling;
    };
    // The hidden 10 % makes 88. At Tier4 that is 102, and a quarter of it, 25.5, rounds to 26.
    for (const auto& [rank, upgrades, handling] :
         {Case{Rank::Tier1, -2, 88}, {Rank::Tier3, 0, 92}, {Rank::Tier4, 1, 128}, {Rank::Tier4, 10, 130}}) {
        const CarLevelSettings settings = car->GetSettings(rank, 1, upgrades, {}, nullptr, nullptr);
        EXPECT_EQ(car->MetaCache.MetaHandling, handling);
        EXPECT_EQ(car->GetPower(), handling);
        EXPECT_TRUE(settings.HasDragBoost);
        EXPECT_FALSE(settings.HasDriftBoost);
    }
}

TEST_F(CarStats, ThresholdsSeeTheStatsOfTheStageBefore) {
    const auto car = MakeCar("");
    // The plain part lifts 80 to 90, and the conditions are tested against that 90. "Greater"
    // includes the limit itself, so the second part adds its 1; the third does not see that 1 and
    // stays out. "Less" excludes the limit, so the 200 stays out too. ALWAYS is a racing condition
    // and does not count without a RacingState.
    const std::vector parts{ReadAsset<MetaModifier>("[MetaHandling, 10]"),
                            Handling(1, METAHANDLING_GREATERTHAN_PARAM1, 90),
                            Handling(100, METAHANDLING_GREATERTHAN_PARAM1, 91),
                            Handling(200, METAHANDLING_LESSTHAN_PARAM1, 90), Handling(400, ALWAYS, 0)};
    car->UpdateCaches(Rank::Tier1, 1, 0, parts, nullptr, nullptr);
    EXPECT_EQ(car->MetaCache.MetaHandling, 91);

    // The skin's is tested before the parts count, and lifts the car over the next threshold.
    const SkinData skin{.Modifier = Handling(5, METAHANDLING_LESSTHAN_PARAM1, 81)};
    car->UpdateCaches(Rank::Tier1, 1, 0, parts, nullptr, &skin);
    EXPECT_EQ(car->MetaCache.MetaHandling, 196);
}

TEST_F(CarStats, RacingConditionsHoldUpToTheirLimits) {
    struct Case {
        Condition limit;
        RacingState car;
        int times;
    };
    // Param1 is 2 seconds throughout, and times is how often the modifier's 1 is added: EVERY
    // counts whole periods, so 7 seconds give 3. A drift or drag condition still holds at exactly
    // 2 seconds, but a collision's has ended by then. At 5.01 the recent drag must not prolong the
    // drift condition. NO_COLLISION is lost for good after a hit: one at 3 still counts at 50.
    const Case cases[] = {
        {ALWAYS, {}, 1},
        {RACING_END, {}, 0},
        {IN_FIRST_PARAM1_SECONDS, {.TimeFromStart = 1.9f}, 1},
        {IN_FIRST_PARAM1_SECONDS, {.TimeFromStart = 2}, 0},
        {AFTER_PARAM1_SECONDS, {.TimeFromStart = 2}, 1},
        {EVERY_PARAM1_SECONDS, {.TimeFromStart = 1.9f}, 0},
        {EVERY_PARAM1_SECONDS, {.TimeFromStart = 7}, 3},
        {AFTER_DRIFTSTATE_FOR_PARAM1_SECONDS, {.Now = 5, .LastTimeDriftState = 3}, 1},
        {AFTER_DRIFTSTATE_FOR_PARAM1_SECONDS, {.Now = 5.01f, .LastTimeDriftState = 3, .LastTimeDragState = 5}, 0},
        {AFTER_DRAGSTATE_FOR_PARAM1_SECONDS, {.Now = 5, .LastTimeDragState = 3}, 1},
        {AFTER_TERRAIN_FOR_PARAM1_SECONDS, {.Now = 5, .LastTimeTerrainState = 3}, 1},
        {AFTER_STARTSTATE_FOR_PARAM1_SECONDS, {.Now = 5, .LastTimeStartState = 3}, 1},
        {AFTER_ANYSTATE_FOR_PARAM1_SECONDS, {.Now = 5, .LastTimeTerrainState = 3}, 1},
        {AFTER_CLOSE_TO_WALL_FOR_PARAM1_SECONDS, {.Now = 5, .LastTimeCloseToWallEffect = 3.1f}, 1},
        {AFTER_COLLISION_FOR_PARAM1_SECONDS, {.Now = 5, .LastHitTime = 3.1f}, 1},
        {AFTER_COLLISION_FOR_PARAM1_SECONDS, {.Now = 5, .LastHitTime = 3}, 0},
        {NO_COLLISION, {}, 1},
        {NO_COLLISION, {.Now = 50, .LastHitTime = 3}, 0},
    };

    const auto config = MakeCar("");
    for (const auto& [limit, car, times] : cases) {
        const std::array parts{Handling(1, limit, 2)};
        config->UpdateCaches(Rank::Tier1, 1, 0, parts, &car, nullptr);
        EXPECT_EQ(config->MetaCache.MetaHandling, 80 + times) << EnumName(limit);

        config->UpdateCaches(Rank::Tier1, 1, 0, parts, nullptr, nullptr);
        EXPECT_EQ(config->MetaCache.MetaHandling, 80) << EnumName(limit);
    }
}

TEST_F(CarStats, OneConditionEndingAsAnotherBeginsIsAChange) {
    const auto config = MakeCar("");
    const std::array parts{Handling(1, IN_FIRST_PARAM1_SECONDS, 5), Handling(1, AFTER_PARAM1_SECONDS, 5),
                           Handling(1, EVERY_PARAM1_SECONDS, 10), Handling(1, ALWAYS, 0)};

    CarConfig::MetaModifierConditionedState lastState;
    std::vector<ConditionState> lastConditions;
    const auto changesAt = [&](float seconds) {
        const RacingState car{.TimeFromStart = seconds};
        const int32_t signature = config->UpdateCaches(Rank::Tier1, 1, 0, parts, &car, nullptr);
        const bool changed = config->HaveConditionsChanged(signature, lastState, lastConditions);
        lastState.State = signature;
        lastConditions = config->LastCondition;
        return changed;
    };

    // The first call has no earlier conditions to match, so it is a change. At 5 one condition
    // replaces another, which a bare count of active ones would miss. By 20 the ten-second
    // condition has come round twice.
    EXPECT_TRUE(changesAt(0));
    EXPECT_FALSE(changesAt(4));
    EXPECT_TRUE(changesAt(5));
    EXPECT_TRUE(changesAt(20));
    EXPECT_THAT(lastConditions,
                ElementsAre(ConditionState{AFTER_PARAM1_SECONDS, 1}, ConditionState{EVERY_PARAM1_SECONDS, 2}));
}

TEST_F(CarStats, AnUpgradeCanBeRepresentedByItsFirstCondition) {
    const auto car = MakeCar("Upgrades: [{}, {}]");
    const auto second = Handling(1, NO_COLLISION, 0);
    const auto third = Handling(1, AFTER_PARAM1_SECONDS, 5);
    // A grip threshold depends on stats and is no racing condition. As the first condition of its
    // upgrade it stands for that upgrade when the last argument is true, which hides `second`. The
    // plain modifier ahead of `third` has no condition, so `third` still comes first.
    car->Upgrades[0]->Modifiers = {Handling(1, METAGRIP_LESSTHAN_PARAM1, 5), second};
    car->Upgrades[1]->Modifiers = {ReadAsset<MetaModifier>("[MetaGrip, 1]"), third};

    EXPECT_FALSE(car->HasRacingConditionals(Rank::Tier1, 0, {}));
    EXPECT_TRUE(car->HasRacingConditionals(Rank::Tier1, 1, {}));
    EXPECT_THAT(car->GetRacingConditionals(Rank::Tier1, 2, {}, true), ElementsAre(third));
    EXPECT_THAT(car->GetRacingConditionals(Rank::Tier1, 2, {}, false), ElementsAre(second, third));
    EXPECT_EQ(second.As<MetaModifierConditioned>()->Idx, 1);
}

TEST_F(CarStats, TranslatorsWeighTheirStatsWithinTheirRange) {
    const auto translator = ReadAsset<MetaTranslator>(R"([GripGainTime,
        [[[MetaGrip, [100, 200], [[0, 0], [1, 1]]], 1], [[MetaDrift, [0, 100], [[0, 0], [1, 1]]], 0.5]], [10, 2]])");

    // A stat's place within its range is multiplied by its weight, and the sum, held between 0 and
    // 1, leads from 10 down to 2. For 125 and 50 that is 0.25 * 1 + 0.5 * 0.5 = 0.5, hence 6. A
    // grip of 50 lies below its range and counts as 0; 200 and 100 make 1.5, which counts as 1.
    for (const auto& [grip, drift, expected] : {std::tuple{50, 0, 10.0f}, {125, 50, 6}, {200, 100, 2}}) {
        CarMetaCache stats;
        stats.MetaGrip = grip;
        stats.MetaDrift = drift;
        CarLevelSettings settings;
        translator->Translate(stats, settings);
        EXPECT_EQ(settings.GripGainTime, expected);
    }
}

TEST_F(CarStats, ModifiersDescribeThemselves) {
    const auto text = [](std::string_view yaml) { return ReadAsset<MetaModifier>(yaml)->GetUpgradeLocalization(); };
    EXPECT_EQ(text("[MetaHandling, 5, 0.1]"), "Handling +5");
    EXPECT_EQ(text("[MetaHandling, 0, 0.125]"), "Handling +12%");
    EXPECT_EQ(text("[MetaBoostDrift]"), "Drift boost");
    EXPECT_EQ(text("MetaModifierConditioned: {AbsoluteInfluence: 3, Limit: EVERY_PARAM1_SECONDS, Param1: 2.5}"),
              "Launch +3 every 2.5s");
    EXPECT_EQ(Handling(3, ALWAYS, 0)->GetUpgradeLocalization(), "Handling +3 in every race");
    EXPECT_EQ(Handling(3, RACING_END, 0)->GetUpgradeLocalization(), "Handling +3 never");

    // The upgrade's text leaves a stat threshold out, and GetConditionDesc supplies it. The icon
    // is that of the stat tested, not of the one raised.
    const auto threshold = Handling(3, METAGRIP_LESSTHAN_PARAM1, 50).As<MetaModifierConditioned>();
    EXPECT_EQ(threshold->GetUpgradeLocalization(), "Handling +3");
    EXPECT_EQ(threshold->GetConditionDesc(), "Grip below 50");
    EXPECT_EQ(threshold->GetIconID(), "MetaGrip");
}

TEST_F(CarStats, CarsAreFoundByNumberAndDrawnByRarity) {
    EXPECT_EQ(CarConfig::GetCardSafe(static_cast<ECard>(-3))->EType, ECard::TRUE86);
    EXPECT_EQ(CarConfig::GetCardSafe(ECard::COMINGSOON)->EType, ECard::EXCALIBUR);

    // With the rest skipped, THOR is the one car left to draw for Tier4. For Tier2 none is left,
    // and TRUE86 comes back although it is on the skip list.
    std::vector<ECard> skip = EnumValues<ECard>();
    std::erase(skip, ECard::THOR);
    EXPECT_EQ(CarConfig::GetRandomECard(Rank::Tier4, skip, std::array{ECard::RONIN}), ECard::THOR);
    EXPECT_EQ(CarConfig::GetRandomECard(Rank::Tier2, skip), ECard::TRUE86);
}

}  // namespace vt
