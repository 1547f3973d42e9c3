/*
 * Checks the rules by which a profile changes during play: trophies and leagues, race results, the
 * weekly pass, claims, timed effects, energy and the worth of its holdings. The fixture rewrites
 * the league table with round numbers, so each expected value can be worked out by hand. Time
 * passes only when a test moves WallClock, and GamePlayer::Now builds on that clock. `me` is the
 * GameTest player, whose state carries over from one step or table row to the next within a test.
 */
#include <gmock/gmock.h>

#include "events/TrophyHuntSettings.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/ClaimedTypes.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/RaceCollection.h"
#include "platform/core/date/WallClock.h"
#include "platform/device/LocalNotifications.h"
#include "progress/SeasonData.h"
#include "shop/EnergyConfig.h"
#include "social/InboxMessage.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using League = MetaGame::League;
using enum MetaGame::Zone;

/// A league every 100 trophies, each with three races that win 20 and lose 15.
class ProfileRules : public GameTest {
protected:
    ProfileRules() {
        // Each row is replaced in place, so whoever holds a pointer to it sees the new values. The
        // right side is built first, which is why row->League can still be read in it. Fields left
        // out, such as IsCheckpoint, go back to their defaults. League1 has the value 0, so it
        // needs 0 trophies and League35 needs 3400.
        for (const auto& row : Game::settings().LeagueProgress->Leagues) {
            *row = {.League = row->League,
                    .TrophyReq = 100 * static_cast<int64_t>(row->League),
                    .TrophyGain = 20,
                    .TrophyLoss = -15,
                    .BaseRewards = {UniAmount::Currency("SoftCurrency", 5)},
                    .WinnerRewards = {UniAmount::Currency("Snippet", 1)},
                    .Races = {Zone1, Zone2, Zone1}};
        }
    }

    // Gives 0 when the collection has no trophy entry, which the loss at a checkpoint relies on.
    int TrophiesAtStake() const { return me.RaceCollection->GetUniAmount(UniAmount::Type::CURRENCY, "Trophies"); }

    GamePlayer& me = *player;
};

TEST_F(ProfileRules, TheClockNeverRunsBackwards) {
    const DateTime noon = GamePlayer::Now();
    me.AddActionCounter(1);

    // The wall clock goes to noon - 2 days and then to noon + 1 day; the profile's time stands
    // still until the clock has passed noon again.
    WallClock::Advance(TimeSpan::FromDays(-2));
    EXPECT_EQ(GamePlayer::Now(), noon);
    WallClock::Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(GamePlayer::Now(), noon.AddDays(1));
}

TEST_F(ProfileRules, TheLeagueFollowsFromTheTrophies) {
    struct Case {
        int trophies;
        League league;
        float rate;
        int next;
    };
    // The rate is the league's number plus the share of the way to the next: 225 lies 25 of 100
    // into League3, hence 3.25. The 9000 row has to come first, because it sets the highest league
    // that the later, lower rows must not reduce.
    for (const auto [trophies, league, rate, next] :
         {Case{9000, League::League35, 35, 0}, Case{-1, League::League1, 1, 0}, Case{0, League::League1, 1, 100},
          Case{225, League::League3, 3.25f, 300}, Case{3350, League::League34, 34.5f, 3400}}) {
        me.Trophies = trophies;
        EXPECT_EQ(me.League(), league);
        EXPECT_EQ(me.LeagueRate(), rate);
        EXPECT_EQ(me.GetNextLeagueTrophies(), next);
        EXPECT_EQ(me.HighestLeague(), League::League35);
    }
}

TEST_F(ProfileRules, RacesGoRoundInEachLeagueAndVaryTheirTracks) {
    // With three races the index goes from 1 to 2 and then back to 0. NextRace moves first and
    // returns the zone it arrives at, Zone1 at index 2, not Zone2 at index 1.
    me.SetRace(1);
    EXPECT_EQ(me.NextRace(true), Zone1);
    EXPECT_EQ(me.GetNextRace(League::League1), Zone1);
    me.NextRace(true);
    EXPECT_EQ(me.Race(), 0);

    // Races has one place per league, so index 1 is League2. Its last valid race is 2, and the
    // stored 3 is brought back to that.
    me.Races[1] = 3;
    me.DebugAddLeagueProgress();
    EXPECT_EQ(me.Trophies, 100);
    EXPECT_EQ(me.Race(), 2);

    LoadingUI::CurrentZone = Zone1;
    EXPECT_EQ(GamePlayer::GetCurrentModeRaceID(), 3);
    LoadingUI::Mode = GameMode::TUTORIAL;
    EXPECT_EQ(GamePlayer::GetCurrentModeRaceID(), 0);
}

TEST_F(ProfileRules, AWinPaysAtLeastOneTrophy) {
    struct Case {
        int trophies;
        bool againstAI;
        int balance, remote, expected;
    };
    // A plain win pays 20 plus the balance, 23 in the first row. The remote value is the list's
    // only entry: it counts at 0 trophies, where -80 is stopped at 1, but not at 3100, where the
    // last row is again 20 + 3. Up there a win against the AI pays just 5.
    for (const auto [trophies, againstAI, balance, remote, expected] :
         {Case{0, true, 3, 0, 23}, Case{0, false, 0, 70, 70}, Case{0, false, 0, -80, 1}, Case{3100, true, 3, 0, 5},
          Case{3100, false, 3, 9, 23}}) {
        me.Trophies = trophies;
        me.RaceCollection->Reset();
        // The loss at stake during the race; RaceWon has to replace this entry, not add a second
        // one.
        me.RaceCollection->basic = {UniAmount::Currency("Trophies", -15)};
        Game::LeagueGainDiffsN = {remote};

        me.RaceWon(againstAI, balance);

        EXPECT_THAT(me.RaceCollection->basic,
                    ElementsAre(UniAmount::Currency("Trophies", expected), UniAmount::Currency("SoftCurrency", 5)));
        EXPECT_THAT(me.RaceCollection->win, ElementsAre(UniAmount::Currency("Snippet", 1)));
    }
    // The five wins above fill half of the ten remembered results.
    EXPECT_EQ(me.WinRatio(), 0.5f);
}

TEST_F(ProfileRules, ALossStopsAtACheckpoint) {
    Game::settings().LeagueProgress->GetSet(League::League2)->IsCheckpoint = true;
    // A loss costs 15 less the balance of 3, so 12. League2 begins at 100 and may not be left
    // downwards: from 105 only 5 can go, and from 100 nothing, in which case the entry disappears
    // and only the base reward is left.
    for (const auto [trophies, expected] : {std::pair{205, -12}, {150, -12}, {105, -5}, {100, 0}}) {
        me.Trophies = trophies;
        me.RaceCollection->basic = {UniAmount::Currency("Trophies", -15)};

        me.RaceLost(3);

        EXPECT_EQ(TrophiesAtStake(), expected);
        EXPECT_EQ(me.RaceCollection->basic.size(), expected == 0 ? 1U : 2U);
        EXPECT_TRUE(me.RaceCollection->win.empty());
    }
}

TEST_F(ProfileRules, APromotionCountsAsFiveLosses) {
    // Twelve wins are more than the ten places hold, so all are true. The newest result stands
    // last, and reaching 100 trophies pushes in five false ones.
    me.ResolveDifficultyControl(true, 12);
    me.Trophies = 95;

    UniAmount::Currency("Trophies", 5).Collect();

    EXPECT_THAT(me.LastResults, ElementsAre(true, true, true, true, true, false, false, false, false, false));
}

TEST_F(ProfileRules, AbsenceAndSpendingFadeRaceByRace) {
    LeagueProgress& table = *Game::settings().LeagueProgress;
    table.MaxAfkAccumulationHours = 12;
    table.AfkAccumulationDecrease = 1;
    table.PaymentRaceDecreasePercent = 0.5f;
    me.HandleLeaguePreRace();
    me.RecordSpending(100);

    // Two days are capped at 12 hours. The first race then sets the absence to 12 and halves the
    // spending to 50; the second leaves 11 and 25.
    WallClock::Advance(TimeSpan::FromDays(2));
    me.HandleLeaguePreRace();
    me.HandleLeaguePreRace();

    EXPECT_EQ(me.AfkEffect, 11);
    EXPECT_EQ(me.SpendingRMBEffect, 25);
}

TEST_F(ProfileRules, ANewPassWeekMailsWhatWasEarnedAndNeverClaimed) {
    auto ladder = std::make_shared<TrophyHuntWeek>(TrophyHuntWeek{.MaxLeague = League::League35});
    // Powers of ten show in a sum which steps went into it.
    for (const int count : {1, 10, 100}) {
        ladder->Steps.push_back(std::make_shared<TrophyHuntStep>(
            TrophyHuntStep{UniAmount::Currency("Snippet", count), UniAmount::Currency("Event1", count)}));
    }
    Game::settings().TrophyHunt->Weeks = {ladder};
    Game::settings().TrophyHunt->StepTokens = 5;
    me.Inbox.clear();

    me.RemoteSeason->ID = me.TrophyHuntSingleWeek = 2702;
    me.SetTHRewardClaimed(false, 1);
    me.UpdateTrophyHunt();
    EXPECT_EQ(me.TrophyHuntTokens, 10);
    EXPECT_TRUE(me.TrophyHuntSubscribed());

    me.RemoteSeason->ID = 2703;
    me.UpdateTrophyHunt();
    me.UpdateTrophyHunt();
    ASSERT_EQ(me.Inbox.size(), 1U);
    // Ten tokens at 5 a step reach two steps. The pass side, wholly unclaimed, gives 1 + 10; the
    // free side gives 1, as its second step was claimed. The second update in the new week must
    // not mail this again.
    EXPECT_THAT(me.Inbox[0]->Rewards,
                ElementsAre(UniAmount::Currency("Event1", 11), UniAmount::Currency("Snippet", 1)));
    EXPECT_EQ(me.TrophyHuntTokens, 0);
    EXPECT_FALSE(me.GetTHRewardClaimed(false, 1));
    EXPECT_FALSE(me.TrophyHuntSubscribed());
}

TEST_F(ProfileRules, OnlyTheLastDozenClaimsOfATypeAreRemembered) {
    me.LastClaimedIDs = {"Gift-old", "Retired-1", "junk"};
    for (int id = 0; id < 13; ++id) {
        me.RegisterClaimedID(ClaimedTypes::VeloRank, std::to_string(id));
    }

    EXPECT_TRUE(me.CanClaimID(ClaimedTypes::VeloRank, "0"));
    EXPECT_FALSE(me.CanClaimID(ClaimedTypes::VeloRank, "1"));
    EXPECT_FALSE(me.CanClaimID(ClaimedTypes::Gift, "old"));
    // The twelve newest ranks, 1 to 12, and the gift; entries without a known type are thrown out.
    EXPECT_EQ(me.LastClaimedIDs.size(), 13U);
}

TEST_F(ProfileRules, AnEffectIsExtendedOnlyWhileItRuns) {
    constexpr auto kMagnet = SpecialEffect::Type::MAGNET;
    me.SetSpecialEffect(kMagnet, 60, true);
    me.SetSpecialEffect(kMagnet, 60, false);
    // An end that lies in the past must not shorten the running effect, which stays at 60 + 60
    // seconds.
    me.SetSpecialEffectSpecificEnd(kMagnet, GamePlayer::Now().AddSeconds(-1), false);
    EXPECT_EQ(me.GetSpecialEffectEnd(kMagnet), GamePlayer::Now().AddSeconds(120));

    WallClock::Advance(TimeSpan::FromHours(1));
    me.SetSpecialEffect(kMagnet, 60, false);
    EXPECT_EQ(me.GetSpecialEffectEnd(kMagnet), GamePlayer::Now().AddSeconds(60));
    EXPECT_TRUE(me.CurrentEffects.at(0)->isRacePass);
}

TEST_F(ProfileRules, HoldingsAreValuedInGemsAndPurchasesInDollars) {
    // A bare profile, because the starting gifts of `me` would add to the sums.
    GamePlayer rich;
    rich.HardCurrency = 7;
    rich.SoftCurrency = 101;
    rich.LvlUpMatStreet = rich.LvlUpMatSuper = 1;
    rich.RefundToken = 1;
    rich.Energy = 500;
    rich.UnlockedPlates = {"a", "b"};
    rich.IAPs = {HCTier::Tier2, HCTier::Tier6};
    rich.BoughtSpecialDeals = {{"paid", true}, {"pending", false}};

    EXPECT_EQ(rich.GetGemValue(), 7 + 7 + 13 + 13 + 1200 + 100);
    EXPECT_EQ(rich.GetAproxIAPValue(), 5 + 100 + 18);
}

TEST_F(ProfileRules, FullEnergyIsAnnouncedOnceUnlessThePlayerDeclines) {
    EnergyConfig& energy = *Game::settings().EnergyConfig;
    me.Idle.clear();
    me.Energy = energy.MaxEnergy() - 2;
    energy.UpdateEnergy(me);

    me.ReScheduleNotifications();
    // Scheduling again replaces the earlier notice. Two units are lacking, so it falls due after
    // two refill periods.
    me.ReScheduleNotifications();
    ASSERT_EQ(LocalNotifications::All().size(), 1U);
    EXPECT_NEAR((LocalNotifications::All()[0].due - WallClock::Now()).TotalMinutes(), 2 * energy.MinutesPerEnergy, 0.1);

    me.APN = false;
    me.ReScheduleNotifications();
    EXPECT_TRUE(LocalNotifications::All().empty());
}

}  // namespace
}  // namespace vt
