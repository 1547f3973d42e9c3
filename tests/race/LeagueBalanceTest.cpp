#include <gmock/gmock.h>

#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "platform/core/random/Random.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

using MetaLeague = MetaGame::League;

constexpr int kRacesPerLeague = 4;

/// The scripted driver, which steers less well than the computer, stands in for a newcomer in the starting car,
/// raised each league by the levels that the earlier wins paid for.
class LeagueBalanceTest : public RaceTest {
protected:
    /// Races the computer in the league a number of times, each on its own seed, and counts the wins.
    int NewcomerWins(MetaLeague league, int32_t level) {
        int wins = 0;
        for (int race = 0; race < kRacesPerLeague; ++race) {
            player = UseNewPlayer();
            player->Energy = 1;
            player->Trophies = static_cast<int32_t>(Game::leagueProgress->GetSet(league)->TrophyReq);
            player->SetRace(race);
            for (const auto& card : player->Cards) {
                card->level = level;
            }
            Random::Seed(1000 + race);
            Start();
            Drive();
            RunUntil("the opponent", [] { return Opponent().finished > 0; }, 200);
            wins += Player().finished == 1 ? 1 : 0;
        }
        return wins;
    }
};

TEST_F(LeagueBalanceTest, ANewcomerWinsTheFirstLeaguesButNotTheFifth) {
    EXPECT_GE(NewcomerWins(MetaLeague::League1, 1), kRacesPerLeague - 1);
    EXPECT_GE(NewcomerWins(MetaLeague::League2, 3), kRacesPerLeague - 1);
    EXPECT_LE(NewcomerWins(MetaLeague::League5, 10), 1);
}

}  // namespace
}  // namespace vt
