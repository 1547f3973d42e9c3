#include <cstdlib>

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

/// A player in the starting car, raised each league by the levels that the earlier wins paid for, races the computer
/// offline, either as a newcomer or driving well.
class LeagueBalanceTest : public RaceTest {
protected:
    struct Results {
        int wins = 0;
        float secondsBehind = 0;  ///< summed over the races; negative when ahead
    };

    static int32_t LevelIn(MetaLeague league) {
        constexpr std::array kLevels{1, 3, 5, 7, 10};
        return kLevels.at(static_cast<size_t>(league));
    }

    /// The league's races of the first numbers, each on a seed of its own, so that both drivers meet the same roads
    /// and the same cars.
    Results Race(MetaLeague league, DrivingStyle style, int races = kRacesPerLeague) {
        Results results;
        for (int race = 0; race < races; ++race) {
            RaceOnce(league, race, style);
            results.wins += Player().finished == 1 ? 1 : 0;
            results.secondsBehind += Player().RaceTime() - Opponent().RaceTime();
        }
        return results;
    }

    void RaceOnce(MetaLeague league, int race, DrivingStyle style) {
        player = UseNewPlayer();
        player->Energy = 1;
        player->Trophies = static_cast<int32_t>(Game::leagueProgress->GetSet(league)->TrophyReq);
        player->SetRace(race);
        for (const auto& card : player->Cards) {
            card->level = LevelIn(league);
        }
        Random::Seed(1000 + race);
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

TEST_F(LeagueBalanceTest, ANewcomerWinsTheFirstLeaguesAndLosesMoreAsTheyRise) {
    const DrivingStyle newcomer = DrivingStyle::Newcomer();
    EXPECT_GE(Race(MetaLeague::League1, newcomer).wins, kRacesPerLeague - 1);
    EXPECT_GE(Race(MetaLeague::League2, newcomer).wins, kRacesPerLeague - 1);
    EXPECT_LE(Race(MetaLeague::League3, newcomer).wins, kRacesPerLeague / 2);
    EXPECT_LE(Race(MetaLeague::League4, newcomer).wins, kRacesPerLeague / 2);
    EXPECT_LE(Race(MetaLeague::League5, newcomer).wins, 1);
}

TEST_F(LeagueBalanceTest, DrivingWellGainsOnTheComputerInTheFifthLeague) {
    constexpr float kLeastGainPerRace = 0.5f;  // seconds
    const Results newcomer = Race(MetaLeague::League5, DrivingStyle::Newcomer());
    const Results skilled = Race(MetaLeague::League5, DrivingStyle{});
    EXPECT_GE(skilled.wins, newcomer.wins);
    EXPECT_LT(skilled.secondsBehind, newcomer.secondsBehind - kLeastGainPerRace * kRacesPerLeague);
}

// The figures for tuning: VT_BALANCE_REPORT=1 velotrax-tests --gtest_also_run_disabled_tests
// --gtest_filter='*Figures', with VT_LEAGUE and VT_RACE to race only one, and VT_SKILLED for the driver who drives
// well.
TEST_F(LeagueBalanceTest, DISABLED_Figures) {
    const auto number = [](const char* name) { return std::getenv(name) ? std::atoi(std::getenv(name)) : -1; };
    const DrivingStyle style = std::getenv("VT_SKILLED") ? DrivingStyle{} : DrivingStyle::Newcomer();
    for (int league = 1; league <= 5; ++league) {
        for (int race = 0; race < 8; ++race) {
            if ((number("VT_LEAGUE") < 0 || number("VT_LEAGUE") == league) &&
                (number("VT_RACE") < 0 || number("VT_RACE") == race)) {
                RaceOnce(static_cast<MetaLeague>(league - 1), race, style);
            }
        }
    }
}

}  // namespace
}  // namespace vt
