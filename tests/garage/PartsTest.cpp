/*
 * Checks the rules for owned parts without opening a screen: fusing, enhancing, lookups on cards
 * and in sets, the modifiers that parts yield and their sort order. The fixture puts parts
 * straight into the player's NParts, and calls such as IsFusable answer from what is owned at that
 * moment, so the order of the Own calls and the expectations matters. Enhancing draws from a
 * generator seeded through the player's EnhPartCnt, which lets a test replay the draws by hand.
 */
#include <gmock/gmock.h>

#include "car/stats/MetaModifier.h"
#include "framework/settings/GameSettings.h"
#include "game/profile/Card.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/PartsConfig.h"
#include "platform/core/random/RandomGenerator.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using Part = std::shared_ptr<PartInstance>;

class Parts : public GameTest {
protected:
    // The returned pointer and the one in NParts share one instance, so a test that changes EMods
    // later changes the owned part as well.
    Part Own(std::string_view id, std::vector<std::string> enhancements = {}) {
        const Part part = PartDefinition::Get(id)->CreateInstance();
        part->EMods = std::move(enhancements);
        return player->NParts.emplace_back(part);
    }

    PartsConfig& config = *Game::settings().PartsConfig;
};

}  // namespace

TEST_F(Parts, FourOfASlotAndRarityFuseIntoTheFirstOnesLine) {
    const std::array parts{Own("Turbo_T1_0B"), Own("Turbo_T1_0A"), Own("Turbo_T1_0B")};
    Own("Turbo_T2_0B");
    Own("Tire_T1_0B");
    player->NParts.push_back(std::make_shared<PartInstance>(PartInstance{.DefID = "Turbo_T9_0Z"}));
    EXPECT_FALSE(parts[0]->IsFusable());
    // Three turbos of the first tier were not enough, and the parts added since differ in tier or
    // slot. This fourth completes the group although its ending, 0C, is new; CanFuseStrict also
    // wants equal endings.
    Own("Turbo_T1_0C");
    EXPECT_TRUE(parts[0]->IsFusable());
    EXPECT_FALSE(parts[0]->CanFuseStrict(*parts[1]));
    EXPECT_TRUE(parts[0]->CanFuseStrict(*parts[2]));

    // Read before fusing, since Fuse takes the next ID. Fuse is handed three parts here and does
    // not itself insist on four.
    const uint32_t lastId = player->NPartsID;
    const Part fused = config.Fuse(parts);
    EXPECT_EQ(fused->DefID, "Turbo_T2_0B");
    EXPECT_EQ(fused->ID, lastId + 1);

    const std::array top{Own("Turbo_T4_0A"), Own("Turbo_T4_0A"), Own("Turbo_T4_0A"), Own("Turbo_T4_0A")};
    EXPECT_FALSE(top[0]->IsFusable());
    EXPECT_EQ(config.Fuse(top), nullptr);
}

TEST_F(Parts, EnhanceWithASecondTopPartUntilBothEnhancementsAreTop) {
    const Part part = Own("Tire_T4_0A");
    // The T3 part cannot be enhanced even with a T4 part beside it, nor does it serve as the
    // second part. The ECU below does, so that one may belong to another slot.
    EXPECT_FALSE(Own("Tire_T3_0A")->IsEnhancable());
    EXPECT_FALSE(part->IsEnhancable());
    Own("ECU_T4_0C");

    struct Case {
        std::vector<std::string> enhancements;
        std::string code;
        bool enhancable;
    };
    // Each digit is the tier in one place, 0 if that place is empty or absent: an empty first
    // entry and Grip_T2 read 02.
    for (const auto& [enhancements, code, enhancable] : {Case{{}, "00", true},
                                                         {{"Grip_T4"}, "40", true},
                                                         {{"", "Grip_T2"}, "02", true},
                                                         {{"Grip_T4", "Drift_T3"}, "43", true},
                                                         {{"Grip_T4", "Drift_T4"}, "44", false}}) {
        part->EMods = enhancements;
        EXPECT_EQ(part->EncodeEMods(), code);
        EXPECT_EQ(part->IsEnhancable(), enhancable) << code;
    }
}

TEST_F(Parts, EnhancingOffersTwoNewStatsOfTheSlotAndThenHigherTiers) {
    for (int i = 0; i < 20; ++i) {
        const auto [a, b] = config.Enhance(std::array{Own("Turbo_T4_0A", {"MidAcc_T1"})});
        EXPECT_NE(a->EMods, b->EMods);
        for (const Part& result : {a, b}) {
            EXPECT_THAT(result->EMods,
                        ElementsAre("MidAcc_T1", testing::AnyOf("EarlyAcc_T1", "MaxSpeed_T1", "Handling_T1")));
        }
    }

    // A multiset sorts the codes, so it does not matter which result got which stat. Tiers 1 and 3
    // can become 2 and 3 or 1 and 4; from 4 and 3 a single step is left, and the other result is
    // null.
    const auto codes = [&](std::vector<std::string> enhancements) {
        std::multiset<std::string> offered;
        for (const Part& result : config.Enhance(std::array{Own("Tire_T4_0A", enhancements)})) {
            offered.insert(result ? result->EncodeEMods() : "none");
        }
        return offered;
    };
    EXPECT_THAT(codes({"Grip_T1", "Drift_T3"}), ElementsAre("14", "23"));
    EXPECT_THAT(codes({"Grip_T4", "Drift_T3"}), ElementsAre("44", "none"));
    config.EnhancingModifiers.clear();
    EXPECT_THAT(codes({}), ElementsAre("none", "none"));
}

TEST_F(Parts, EachEnhancementIsSeededByItsNumberAndFirstDiscardsThatNumberModulo372Draws) {
    using Stats = std::vector<std::string>;
    struct Case {
        int64_t madeBefore;
        int32_t discarded;
    };
    // The number to discard is (madeBefore + 1) % 372, while the seed stays unreduced: after 371
    // enhancements 372 % 372 discards none, after 372 it is one again.
    for (const auto [madeBefore, discarded] :
         {Case{0, 1}, Case{1, 2}, Case{370, 371}, Case{371, 0}, Case{372, 1}, Case{743, 0}}) {
        // A turbo without enhancements is offered two of the four main stats, each at the first tier.
        RandomGenerator byHand(static_cast<int32_t>(madeBefore + 1));
        for (int32_t i = 0; i < discarded; ++i) {
            byHand.Int(0, 100);
        }
        Stats stats{"EarlyAcc_T1", "MidAcc_T1", "MaxSpeed_T1", "Handling_T1"};
        std::array<Stats, 2> expected;
        // The draws go place, stat, place, stat, with exclusive upper bounds. For place 1 and stat
        // 2, MaxSpeed_T1 goes to expected[1], and the last draw picks among the other three for
        // expected[0].
        const int32_t firstPlace = byHand.Int(0, 2);
        const auto first = stats.begin() + byHand.Int(0, 4);
        expected.at(firstPlace) = {*first};
        stats.erase(first);
        byHand.Int(0, 1);  // the one place left
        expected.at(1 - firstPlace) = {stats.at(byHand.Int(0, 3))};

        player->EnhPartCnt = madeBefore;
        const auto [a, b] = config.Enhance(std::array{Own("Turbo_T4_0A")});
        ASSERT_TRUE(a && b) << madeBefore;
        EXPECT_EQ((std::array{a->EMods, b->EMods}), expected) << madeBefore;
        EXPECT_EQ(player->EnhPartCnt, madeBefore + 1);
    }
}

TEST_F(Parts, AreFoundOnCardsAndInSets) {
    const Part part = Own("ECU_T1_0A");
    const auto card = player->Cards.emplace_back(std::make_shared<Card>(MetaGame::ECard::THOR));
    card->parts = {0, part->ID};
    EXPECT_EQ(part->GetInstalledCard(), MetaGame::ECard::THOR);
    EXPECT_EQ(part->GetSlotIdx(), 1);
    EXPECT_FALSE(part->ToNonOwned().ToPartInstance()->IsInstalled());

    // An override list takes precedence even when empty: card->parts still holds the ID, but the
    // part no longer counts as installed. COMINGSOON and -1 are the answers for none.
    card->overrideParts = std::make_shared<std::vector<uint32_t>>();
    EXPECT_FALSE(part->IsInstalledOn(*card));
    EXPECT_EQ(part->GetInstalledCard(), MetaGame::ECard::COMINGSOON);
    EXPECT_EQ(part->GetSlotIdx(), -1);

    EXPECT_FALSE(part->IsInSet());
    player->PartSets.push_back(std::make_shared<PartSet>(PartSet{.PartIDs = {part->ID}}));
    EXPECT_TRUE(part->IsInSet());
}

TEST_F(Parts, GiveEnhancementsFirstAndSkipWhatIsUnknown) {
    // The first part has an unknown enhancement, the second an unknown definition. Grip_T2 of the
    // second still precedes the first part's own modifiers, so enhancements of the whole list come
    // first.
    const std::array parts{Own("Tire_T4_0A", {"Gone_T1"}),
                           std::make_shared<PartInstance>(PartInstance{.DefID = "Gone", .EMods = {"Grip_T2"}})};
    const auto& own = parts[0]->GetDefinition()->Modifiers;
    EXPECT_THAT(PartDefinition::PartInstancesToModifiers(parts),
                ElementsAre(config.GetEmod("Grip_T2"), own[0], own[1]));
}

TEST_F(Parts, SortByRarityOrBySlot) {
    const Part tire = Own("Tire_T3_0A");
    const Part commonB = Own("ECU_T1_0B");
    const Part commonA = Own("ECU_T1_0A");
    const Part rare = Own("ECU_T3_0C");

    // Rarity leads here, then slot, then the ending; in the second sort slot leads. commonB was
    // added before commonA, so the order of adding does not decide between them.
    std::ranges::sort(player->NParts, PartInstance::SorterFuse);
    EXPECT_THAT(player->NParts, ElementsAre(rare, tire, commonA, commonB));
    std::ranges::sort(player->NParts, PartInstance::SorterCardDetails);
    EXPECT_THAT(player->NParts, ElementsAre(rare, commonA, commonB, tire));
}

}  // namespace vt
