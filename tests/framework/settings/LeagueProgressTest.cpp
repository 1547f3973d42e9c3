/*
 * Checks the league ladder: how races are numbered and found across leagues, how checkpoints limit
 * a loss of trophies, and whether the shipped ladder is consistent. The first two tests build
 * small data of their own, and the last loads the real settings.
 */
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "game/profile/GamePlayer.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

using enum MetaGame::League;
using enum MetaGame::Zone;

using Leagues = EngineTest;

}  // namespace

TEST_F(Leagues, RacesAreCountedOverTheWholeLadder) {
    LeagueProgress& ladder = *Assets::Create<LeagueProgress>();
    for (const LeagueProgressSet& set : {LeagueProgressSet{.League = League1, .Races = {Zone1, Zone1}},
                                         LeagueProgressSet{.League = League2, .Races = {Zone2, Zone1, Zone2}},
                                         LeagueProgressSet{.League = League3, .Races = {Zone3, Zone2}}}) {
        ladder.Leagues.push_back(std::make_shared<LeagueProgressSet>(set));
    }

    // Two races in League1 and three in League2 come before it, so index 1 in League3 is 2 + 3 + 1
    // = 6. League9 is not on the ladder, which gives the total of 7 without the index.
    EXPECT_EQ(ladder.GetRaceID(League3, 1), 6);
    EXPECT_EQ(ladder.GetRaceID(League9, 1), 7);
    EXPECT_EQ(ladder.GetRacesInLeague(League2), 3);
    EXPECT_EQ(ladder.GetRacesInLeague(League9), 0);

    // Zone2 comes up twice in League2 and once in League3. Orders count from 1, so 2 is still
    // League2, 3 is League3 and 4 finds none; 0 answers like the first.
    for (const auto& [order, league] : {std::pair{0, League2}, {2, League2}, {3, League3}, {4, LeagueMAX}}) {
        EXPECT_EQ(ladder.GetLeagueByOrder(Zone2, order), league) << order;
    }
}

TEST_F(Leagues, ADefeatNeverDropsAPlayerOutOfACheckpoint) {
    struct Case {
        bool isCheckpoint;
        int trophies, expected;
    };
    // At a checkpoint of 300, a player with 310 loses only 10, while 350 can bear the full 20.
    // Without a checkpoint 310 may fall to 290.
    for (const Case& c : {Case{true, 310, -10}, Case{true, 350, -20}, Case{false, 310, -20}}) {
        const LeagueProgressSet set{.TrophyReq = 300, .TrophyLoss = -20, .IsCheckpoint = c.isCheckpoint};
        GamePlayer player;
        player.Trophies = c.trophies;
        EXPECT_EQ(set.GetTrophyLoss(player), c.expected);
    }
}

TEST_F(Leagues, TheShippedLadderRisesAndUsesOnlyOpenZones) {
    const GameSettings& settings = *Assets::Load<GameSettings>("GameSettings");
    const auto& ladder = settings.LeagueProgress->Leagues;
    ASSERT_EQ(ladder.size(), static_cast<size_t>(LeagueMAX));

    for (size_t i = 0; i < ladder.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const LeagueProgressSet& set = *ladder[i];
        EXPECT_EQ(set.League, static_cast<MetaGame::League>(i));
        // The -1 lets the first league ask for 0 trophies.
        EXPECT_GT(set.TrophyReq, i > 0 ? ladder[i - 1]->TrophyReq : -1);
        EXPECT_TRUE(std::ranges::count(settings.CarCaps, set.League, &CarCaps::League) == 1);

        // Has to stop the test when it fails, as max and front below need a race to look at.
        ASSERT_GE(set.Races.size(), 2U);
        EXPECT_LE(std::ranges::max(set.Races), settings.GetHighestUnlockedZone(set.League));
        if (const ZoneUnlock* unlock = settings.GetUnlockedZone(set.League)) {
            EXPECT_EQ(set.Races.front(), unlock->Zone);
        }
    }
}

}  // namespace vt
