/*
 * Checks the rules for claiming trophy hunt rewards: what a claim is refused for, what it pays,
 * and the figures and badges shown for a given number of points. The fixture puts the player in
 * one week of the loaded settings, and the tests set points, gems, the pass and claimed steps
 * directly on the player before calling TrophyHuntClaims. Claims write back to that same player,
 * so the order of calls within a test matters. The week's end is tested through a separate fixture
 * that runs once for each time zone.
 */
#include <gmock/gmock.h>

#include "events/TrophyHuntClaims.h"
#include "events/TrophyHuntSettings.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "progress/SeasonData.h"
#include "tests/support/ZonedGameTest.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

class RacerPass : public GameTest {
protected:
    RacerPass() {
        // Season and hunt week get the same number, so BuyPass, which writes that number too,
        // gives a pass for the current week.
        player->RemoteSeason->ID = player->TrophyHuntWeek = kWeek;
        player->TrophyHuntConfigIdx = 0;
    }

    void BuyPass() const { player->TrophyHuntSingleWeek = kWeek; }
    std::shared_ptr<TrophyHuntStep> Step(int index) const { return ladder.Steps.at(index); }

    static constexpr uint32_t kWeek = 2702;
    // Must stay declared above ladder, whose initialiser reads it. Both refer into the loaded
    // settings, so prices and rewards come from there and not from copies.
    const TrophyHuntSettings& pass = *Game::settings().TrophyHunt;
    const TrophyHuntWeek& ladder = *pass.Weeks.front();  ///< the first step is free, then one a five points
};

}  // namespace

TEST_F(RacerPass, AClaimIsRefusedForItsFirstReasonAndPaysOnce) {
    player->TrophyHuntTokens = 6;
    // With 6 points, steps 0 and 1 are reached (0 and 5 points) and step 2, at 10, is not. Marking
    // sponsor step 0 as claimed prepares the already collected case.
    player->SetTHRewardClaimed(true, 0);

    struct Case {
        bool sponsor, hasPass;
        int step;
        std::optional<EKey> refusal;
    };
    // The rows share one player and their order counts: the sixth claims free step 1, and the
    // seventh repeats it and must be refused. Sponsor claims check the pass first, then an earlier
    // claim, then the points.
    for (const auto [sponsor, hasPass, step, refusal] : {
             Case{true, false, 5, EKey::NEEDTOSUBSCRIBE},  // unreached, yet the pass comes first
             Case{true, false, 0, EKey::NEEDTOSUBSCRIBE},  // claimed, likewise
             Case{true, true, 0, EKey::ALREADYCOLLECTEDHUNT},
             Case{true, true, 2, EKey::NEEDHUNTMORE},
             Case{false, false, 2, EKey::NEEDHUNTMORE},
             Case{false, false, 1, std::nullopt},
             Case{false, false, 1, EKey::ALREADYCOLLECTEDHUNT},
         }) {
        player->TrophyHuntSingleWeek = hasPass ? kWeek : 0;
        const int64_t coins = player->SoftCurrency;
        const auto collect = sponsor ? TrophyHuntClaims::CollectSponsor : TrophyHuntClaims::CollectUnderground;
        EXPECT_EQ(collect(player, *Step(step)), refusal) << "step " << step << (sponsor ? " sponsor" : " free");
        EXPECT_EQ(player->SoftCurrency, coins) << "step 1's free reward is no coins";
    }
    EXPECT_TRUE(player->GetTHRewardClaimed(false, 1));
    EXPECT_FALSE(player->GetTHRewardClaimed(false, 2));
}

TEST_F(RacerPass, TheFirstSponsorRewardIsThePlateUntilItIsWon) {
    BuyPass();
    ASSERT_FALSE(player->HasPlate(pass.SponsorPlateReward.id));

    EXPECT_EQ(TrophyHuntClaims::CollectSponsor(player, *Step(0)), std::nullopt);
    EXPECT_TRUE(player->HasPlate(pass.SponsorPlateReward.id));
    // The stored week is what lets step 0 go on naming the plate as its reward after the player
    // owns it.
    EXPECT_EQ(player->SponsorPlateClaim, kWeek);
    EXPECT_EQ(Step(0)->GetSponsor(), pass.SponsorPlateReward) << "for the rest of the week";
}

TEST_F(RacerPass, CollectAllTakesEveryReachedRewardOnce) {
    BuyPass();
    player->TrophyHuntTokens = 12;
    const int64_t coins = player->SoftCurrency;

    EXPECT_TRUE(TrophyHuntClaims::CollectAll(player));
    // One bit for each step: 12 points reach the steps at 0, 5 and 10, so bits 0 to 2 are set on
    // both tracks.
    EXPECT_EQ(player->UndergroundRewardsClaimed, 0b111u);
    EXPECT_EQ(player->SponsorRewardsClaimed, 0b111u);
    EXPECT_EQ(player->SoftCurrency, coins + 200 + 850) << "step 0's free coins and step 1's sponsor coins";
    EXPECT_TRUE(player->HasPlate(pass.SponsorPlateReward.id));

    EXPECT_FALSE(TrophyHuntClaims::CollectAll(player));
    EXPECT_EQ(player->SoftCurrency, coins + 200 + 850);
}

TEST_F(RacerPass, TheBadgeCountsStepsAndTheSlotsThePointsTowardsTheNext) {
    struct Case {
        // With five points a step, 12 points pass steps 0, 1 and 2, giving stage 3 with 2 points
        // over. The ladder has 19 steps and the last is at 90, so 500 points leave 500 - 90 = 410.
        int tokens, stage, towardsNext;
    };
    // Past the last step every slot stays filled.
    for (const auto [tokens, stage, towardsNext] :
         {Case{0, 1, 0}, Case{12, 3, 2}, Case{15, 4, 0}, Case{500, 19, 410}}) {
        player->TrophyHuntTokens = tokens;
        EXPECT_EQ(TrophyHuntClaims::StageNumber(*player, ladder), stage) << tokens;
        EXPECT_EQ(TrophyHuntClaims::TokensTowardsStep(*player, ladder), towardsNext) << tokens;
    }
}

TEST_F(RacerPass, ALadderIsCompleteWhenEveryRewardThePlayerMayTakeIsTaken) {
    player->TrophyHuntTokens = 1000;
    EXPECT_TRUE(TrophyHuntClaims::HasClaimable(*player, ladder));
    // Sets one bit for each step of the free track. The 64-bit one keeps the shift valid for
    // ladders of more than 31 steps.
    player->UndergroundRewardsClaimed = (uint64_t{1} << ladder.Steps.size()) - 1;
    EXPECT_TRUE(TrophyHuntClaims::IsComplete(*player, ladder));
    EXPECT_FALSE(TrophyHuntClaims::HasClaimable(*player, ladder));

    // The pass opens the sponsor track, where nothing is claimed yet, so the same ladder stops
    // being complete.
    BuyPass();
    EXPECT_FALSE(TrophyHuntClaims::IsComplete(*player, ladder));
    EXPECT_TRUE(TrophyHuntClaims::HasClaimable(*player, ladder));
}

TEST_F(RacerPass, ASkipSellsOneStepsWorthOfPointsForGems) {
    player->TrophyHuntTokens = 12;
    // One gem more than the price: the first skip leaves 1, which is too little for the second,
    // and that one must change neither points nor gems.
    player->SetHardCurrency(pass.SkipTierGemPrice + 1);
    EXPECT_TRUE(TrophyHuntClaims::SkipByGems(player));
    EXPECT_EQ(player->TrophyHuntTokens, 17);
    EXPECT_EQ(player->HardCurrencyGetter(), 1);

    EXPECT_FALSE(TrophyHuntClaims::SkipByGems(player));
    EXPECT_EQ(player->TrophyHuntTokens, 17);
    EXPECT_EQ(player->HardCurrencyGetter(), 1);
}

using RacerPassWeek = ZonedGameTest;
INSTANTIATE_TEST_SUITE_P(Zones, RacerPassWeek, kWestAndEast);

TEST_P(RacerPassWeek, WithoutASeasonTheWeekEndsAtTheNextMondayMidnightUniversalTime) {
    // Season 0 stands for no season, so the end comes from the calendar alone.
    player->RemoteSeason->ID = 0;
    struct Case {
        int day, endDay;
    };
    // Noon of a Sunday, of the Monday after it, and of the next Sunday.
    for (const auto [day, endDay] : {Case{2, 3}, Case{3, 10}, Case{9, 10}}) {
        // Local noon falls on the same universal date for offsets under twelve hours, so one
        // expected day serves every such zone.
        SetClock(Local({2027, 5, day, 12}));
        EXPECT_EQ(TrophyHuntClaims::GetWeekEndTime(*player).ToUniversal(), Universal({2027, 5, endDay})) << day;
    }
}

TEST_F(RacerPass, AStageBadgeChangesEveryTenPaidStepsAndStopsAtTheLast) {
    const SpriteSet& badges = *Game::racePassBadges;
    ASSERT_EQ(badges.Set.size(), 6u);
    struct Case {
        int step, place, badge;
    };
    // The free step has badge 0 at every place. Paid steps take 1 + place / 10, held at 5: place 9
    // gives 1, place 10 gives 2, and place 60 would give 7 but stays at 5.
    for (const auto& [step, place, badge] : {
             Case{0, 0, 0},  // the free step
             Case{0, 25, 0},
             Case{1, 0, 1},
             Case{1, 9, 1},
             Case{1, 10, 2},
             Case{1, 49, 5},
             Case{1, 60, 5},
         }) {
        EXPECT_EQ(TrophyHuntClaims::StageBadge(*Step(step), place), badges.Set[badge]) << step << " at " << place;
    }
}

}  // namespace vt
