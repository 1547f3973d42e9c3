/*
 * Pins down how packs draw: which tier, which car, and from which random numbers. A draw depends
 * on the pack, the account and the counters kept in the profile, so the tests set or reload those
 * and compare whole sequences. Small packs written as text make a tier or a car certain where a
 * rule has to be seen alone. Draw works on the profile that is current at the call, and it moves
 * that profile's counters on.
 */
#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "garage/packs/GachaConfig.h"
#include "garage/parts/PartInstance.h"
#include "platform/core/json/Json.h"
#include "platform/core/random/Random.h"
#include "progress/ScheduleConfig.h"
#include "tests/support/GameTest.h"
#include "tests/support/ReadAsset.h"

namespace vt {
namespace {

using testing::Each;
using testing::ElementsAre;
using ECard = MetaGame::ECard;
using Rank = MetaGame::Rank;
using enum Rank;

using Packs = GameTest;

/// Draws for the current profile, and names what came.
std::vector<std::string> Draw(const GachaConfig& pack, int count) {
    // A reference into the profile: a later call of Draw goes on where this one stopped.
    GachaCounters& counters = GachaCounters::Get(pack);
    std::vector<std::string> drawn;
    for (int i = 0; i < count; ++i) {
        drawn.push_back(pack.Type == GachaConfig::GachaType::PART
                            ? pack.GetPart(counters)->DefID
                            : CarConfig::GetCard(pack.GetCar(counters, GachaCounters::GetOther(pack)))->Name());
    }
    return drawn;
}

Ref<GachaConfig> AlwaysS(std::string_view featuring) {
    // Both curves give an S a chance of 1 from the first draw, so backing off changes nothing. The
    // doubled braces are fmt's escape for single ones.
    return ReadAsset<GachaConfig>(fmt::format(
        "{{name: Test, Tier4: [[1, 1]], Tier4Back: [[1, 1]], AllRankS: [cars/TAXI, cars/THOR, cars/RONIN], {}}}",
        featuring));
}

}  // namespace

TEST_F(Packs, GiveTheSameSequenceInTensAsSinglyWithReloadsBetween) {
    // Taken before any draw, so each load of it starts again from untouched counters.
    const std::string fresh = Json::Write(*player);
    const auto load = [](const std::string& saved) {
        Game::SetGamePlayer(Json::Read<std::shared_ptr<GamePlayer>>(saved));
    };

    for (const char* name : {"garage/CarPack", "garage/PartPack", "garage/Spotlight_APEX"}) {
        const GachaConfig& pack = *Assets::Load<GachaConfig>(name);
        load(fresh);
        const std::vector<std::string> atOnce = Draw(pack, 40);

        load(fresh);
        for (const std::string& expected : atOnce) {
            // Moves the shared generator between draws; a pack that drew from it would leave the
            // expected sequence.
            Random::Fraction();
            EXPECT_THAT(Draw(pack, 1), ElementsAre(expected)) << name;
            // Sends the profile through its saved form after each draw, so a counter missing from
            // the save would show as a different next draw.
            load(Json::Write(*Game::gamePlayer));
        }

        load(fresh);
        // The account id is part of the seed, so another account gets another sequence.
        Game::gamePlayer->CloudKitID = "somebody else";
        EXPECT_NE(Draw(pack, 40), atOnce) << name;
    }
}

TEST_F(Packs, LeaveTheSharedGeneratorAlone) {
    // A copy, so it gives the number that the shared generator would give next if the draws took
    // none from it.
    RandomGenerator untouched = Random::Save();
    Draw(*GachaConfig::GetBasic(GachaConfig::GachaType::CAR), 3);
    Draw(*GachaConfig::GetBasic(GachaConfig::GachaType::PART), 3);
    EXPECT_EQ(Random::Fraction(), untouched.Fraction());
}

TEST_F(Packs, DiscardANumberForEachDrawMadeAndRepeatTheirNumbersAfter8192Draws) {
    // Every draw is an S, and each S car is as likely: the car of a draw tells how far the generator went before it.
    const auto pack = ReadAsset<GachaConfig>(
        "{name: Stars, Tier4: [[1, 1]], Tier4Back: [[1, 1]], "
        "AllRankS: [cars/THOR, cars/RONIN, cars/KAIJU, cars/APEX, cars/MAMBA]}");
    const std::vector<std::string> cars{"THOR", "RONIN", "KAIJU", "APEX", "MAMBA"};
    struct Case {
        int32_t total;                   ///< draws made before
        std::vector<int32_t> discarded;  ///< by each of three draws in a row
    };
    // The numbers skipped are the total modulo 8192: from 8191 the three draws skip 8191, 0 and 1.
    for (const auto& [total, discarded] : {Case{0, {0, 1, 2}}, Case{1, {1, 2, 3}}, Case{8191, {8191, 0, 1}},
                                           Case{8192, {0, 1, 2}}, Case{8193, {1, 2, 3}}}) {
        GachaCounters::Get(*pack).Total = total;
        std::vector<std::string> expected;
        for (const int32_t skipped : discarded) {
            // Seeded by the id of its counter, which is the name of the pack, the name of the pack, and the account.
            RandomGenerator byHand(LHelp::StringToHash("Stars" + std::string("Stars") + player->CloudKitID));
            for (int32_t i = 0; i < skipped; ++i) {
                // One number is thrown away for each earlier draw, whatever that draw used itself.
                byHand.Int(0, 100);
            }
            byHand.Fraction();  // the S test
            // The upper bound is exclusive, so with five cars the index runs from 0 to 4.
            expected.push_back(cars.at(byHand.Int(0, static_cast<int32_t>(cars.size()))));
        }
        EXPECT_EQ(Draw(*pack, 3), expected) << total;
    }
}

TEST_F(Packs, AnEarlySBacksOffUntilItsGuaranteeAndResetsNoOtherCounter) {
    // An S is certain from the second draw on, but never while backing off; an A is certain at the third.
    const auto pack = ReadAsset<GachaConfig>(R"({Tier4: [[1, -1], [2, 1], [5, 1]], Tier4Back: [[1, -1]],
                                                 Tier3: [[2, -1], [3, 1]], Tier2: [[1, -1]]})");
    GachaCounters counters;
    std::vector<Rank> tiers(7);
    std::ranges::generate(tiers, [&] { return pack->GetTier(counters); });

    // Draw 2 gives an S before the curve's last key at 5, so draws 3 to 5 are spent backing off.
    // The A keeps its own count through this and comes at draw 3. Draw 6 may give an S again; an A
    // is due there too but yields to it, and so comes at draw 7.
    EXPECT_THAT(tiers, ElementsAre(Tier1, Tier4, Tier3, Tier1, Tier1, Tier4, Tier3));
    // Tier2 has no chance here, and neither the S nor the A sets its counter back.
    EXPECT_EQ(counters.Tier2, 7);
}

TEST_F(Packs, FeaturedCarsComeFirstAndThenByPity) {
    const auto pack = AlwaysS("Featuring: [{Tier: Tier4, FirstNGuaranteed: 2, DeviationPity: 2, Cars: [THOR]}]");
    // Fetches the counters at each call and only looks ahead: the two guaranteed cars are still to
    // come after it was asked.
    const auto nextS = [&] {
        return pack->GetNextFeaturedSRank(GachaCounters::Get(*pack), GachaCounters::GetOther(*pack));
    };

    EXPECT_EQ(nextS(), ECard::THOR);
    // The taxi is listed, but is no S car.
    EXPECT_THAT(Draw(*pack, 6), ElementsAre("THOR", "THOR", "RONIN", "RONIN", "THOR", "RONIN"));
    // The sixth draw was one miss, short of the pity of 2, so no featured car is due and
    // COMINGSOON says so.
    EXPECT_EQ(nextS(), ECard::COMINGSOON);
    EXPECT_EQ(GachaCounters::GetOther(*pack).Guar, 2);
    EXPECT_EQ(GachaCounters::Get(*pack).Feat, 1);
}

TEST_F(Packs, GroupsOfOneTierAccumulateAndMayLeaveOnlyCarZero) {
    const auto pack = AlwaysS("Featuring: [{Tier: Tier4, Cars: [THOR]}, {Tier: Tier4, Cars: [KAIJU, RONIN]}]");
    // The groups feature both listed S cars, THOR and RONIN, and neither group has a chance set.
    // With no other S car to fall back on, the result is the car of value zero, TRUE86.
    EXPECT_THAT(Draw(*pack, 3), Each("TRUE86"));

    pack->Featuring[1].Chance = 2;
    const GachaResult result = pack->Get(GachaCounters::Get(*pack), GachaCounters::GetOther(*pack));
    EXPECT_EQ(result.Car, ECard::RONIN);
    // Counted from 1, so 2 is the group at index 1.
    EXPECT_EQ(result.FeaturedID, 2);
}

TEST_F(Packs, CountersStartFromThePackOfTheirNameOrElseTheFirst) {
    const auto first = ReadAsset<GachaConfig>("{name: First, StartingCounters: {Tier4: 7, Total: 9}}");
    const auto second = ReadAsset<GachaConfig>("{name: Second, StartingCounters: {Tier4: 3}}");
    const auto sharing = ReadAsset<GachaConfig>("{name: Third, CounterID: Second}");
    Game::settings().Gachas = {first, second};

    // The counter id leads to the pack named Second, whose start of 3 applies to the pack that
    // shares it.
    EXPECT_EQ(GachaCounters::Get(*sharing).Tier4, 3);
    EXPECT_EQ(&GachaCounters::Get(*sharing), &GachaCounters::Get(*second));
    const GachaCounters& unlisted = GachaCounters::Get(*ReadAsset<GachaConfig>("{name: Unlisted}"));
    EXPECT_EQ(unlisted.Tier4, 7);
    // The fallback takes over the Tier4 count of the first pack but not its total of 9.
    EXPECT_EQ(unlisted.Total, 0);
}

TEST_F(Packs, AreSearchedInTheSettingsAndTheSchedule) {
    const auto plain = AlwaysS("");
    const auto featuring = AlwaysS("Featuring: [{Cars: [THOR]}]");
    const auto scheduled = AlwaysS("Featuring: [{Cars: [KAIJU]}]");
    Game::settings().Gachas = {featuring, plain, featuring};
    // The first item has no pack, and the search has to pass over it to reach the second.
    Game::settings().ScheduleConfig->Schedule = {std::make_shared<ScheduleItem>(),
                                                 std::make_shared<ScheduleItem>(ScheduleItem{.Gacha = scheduled})};

    EXPECT_EQ(GachaConfig::GetBasic(GachaConfig::GachaType::CAR), plain);
    EXPECT_FALSE(GachaConfig::GetBasic(GachaConfig::GachaType::PART));
    EXPECT_TRUE(GachaConfig::IsCarAnywhere(ECard::THOR));
    EXPECT_TRUE(GachaConfig::IsCarAnywhere(ECard::KAIJU));
    // RONIN can be drawn from each of these packs, but none features it.
    EXPECT_FALSE(GachaConfig::IsCarAnywhere(ECard::RONIN));
}

}  // namespace vt
