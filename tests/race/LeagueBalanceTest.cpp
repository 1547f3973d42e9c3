#include <cstdlib>

#include <gmock/gmock.h>

#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Enum.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

using MetaLeague = MetaGame::League;

constexpr int kRacesPerLeague = 8;
constexpr int32_t kFirstSeed = 1000;

/// A player in the starting car, raised each league by the levels that the earlier wins paid for, races the computer
/// offline, either as a newcomer or driving well.
class LeagueBalanceTest : public RaceTest {
protected:
    static int32_t LevelIn(MetaLeague league) {
        constexpr std::array kLevels{1, 3, 5, 7, 10};
        return kLevels.at(static_cast<size_t>(league));
    }

    /// The wins in the league's first races. A race's number fixes its road and its traffic, and seeds the draw of the
    /// computer's car, so both drivers meet the same roads and mostly the same cars.
    int Wins(MetaLeague league, DrivingStyle style) {
        int wins = 0;
        for (int race = 0; race < kRacesPerLeague; ++race) {
            RaceOnce(league, race, style);
            wins += Player().finished == 1 ? 1 : 0;
        }
        return wins;
    }

    void RaceOnce(MetaLeague league, int race, DrivingStyle style) {
        player = UseNewPlayer();
        player->Energy = 1;
        player->Trophies = static_cast<int32_t>(Game::leagueProgress->GetSet(league)->TrophyReq);
        player->SetRace(race);
        for (const auto& card : player->Cards) {
            card->level = LevelIn(league);
        }
        Random::Seed(kFirstSeed + race);
        Start();
        Drive(style);
        RunUntil("the opponent", [] { return Opponent().finished > 0; }, 200);

        if (std::getenv("VT_BALANCE_REPORT") != nullptr) {
            const Card& rival = *Opponent().AssignedTo();
            fmt::print("league {} race {} player {:.2f} s rival {:.2f} s in car {} of rank {} at level {}\n",
                       static_cast<int>(league) + 1, race, Player().RaceTime(), Opponent().RaceTime(),
                       static_cast<int>(rival.type), static_cast<int>(rival.rank), rival.level);
        }
    }
};

/// How often each driver wins in a league, of kRacesPerLeague races.
struct Figures {
    MetaLeague league;
    int newcomerLeast;
    int newcomerMost;
    int skilledLeast;
};

class LeagueCurve : public LeagueBalanceTest, public testing::WithParamInterface<Figures> {};

// A newcomer wins the first two leagues and loses most races from the third on, where the traffic thickens and the
// computer no longer waits; a driver who passes the traffic still wins most races, but in the fourth league, where
// about half.
INSTANTIATE_TEST_SUITE_P(Leagues, LeagueCurve,
                         testing::Values(Figures{MetaLeague::League1, 6, 8, 6}, Figures{MetaLeague::League2, 6, 8, 6},
                                         Figures{MetaLeague::League3, 0, 3, 5}, Figures{MetaLeague::League4, 0, 3, 3},
                                         Figures{MetaLeague::League5, 0, 3, 5}),
                         [](const auto& info) { return EnumName(info.param.league); });

TEST_P(LeagueCurve, ANewcomerWinsTheFirstLeaguesAndAGoodDriverEveryOne) {
    const auto [league, newcomerLeast, newcomerMost, skilledLeast] = GetParam();
    const int newcomer = Wins(league, DrivingStyle::Newcomer());
    EXPECT_GE(newcomer, newcomerLeast);
    EXPECT_LE(newcomer, newcomerMost);
    EXPECT_GE(Wins(league, DrivingStyle::Skilled()), skilledLeast);
}

// The figures for tuning, from 16 races a league: VT_BALANCE_REPORT=1 velotrax-tests --gtest_also_run_disabled_tests
// --gtest_filter='*Figures', with VT_SKILLED for the driver who passes the traffic, and with VT_LEAGUE and VT_RACE to
// race only one race in a process of its own.
TEST_F(LeagueBalanceTest, DISABLED_Figures) {
    const auto number = [](const char* name) { return std::getenv(name) ? std::atoi(std::getenv(name)) : -1; };
    const DrivingStyle style = std::getenv("VT_SKILLED") ? DrivingStyle::Skilled() : DrivingStyle::Newcomer();
    for (int league = 1; league <= 5; ++league) {
        for (int race = 0; race < 16; ++race) {
            if ((number("VT_LEAGUE") < 0 || number("VT_LEAGUE") == league) &&
                (number("VT_RACE") < 0 || number("VT_RACE") == race)) {
                RaceOnce(static_cast<MetaLeague>(league - 1), race, style);
            }
        }
    }
}

}  // namespace
}  // namespace vt
