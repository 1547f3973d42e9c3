#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Enum.h"
#include "race/track/Track.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

constexpr int kRacesPerZone = 3;
// A car that sticks to a wall, or has to be put back on the road time and again, is slower than this.
constexpr float kLeastMetresPerSecond = 20;

class EveryZone : public RaceTest, public testing::WithParamInterface<MetaGame::Zone> {
protected:
    /// Makes the zone's `order`-th league race the player's next. False when there are fewer.
    bool GoToRace(int order) {
        for (const auto& league : Game::leagueProgress->Leagues) {
            for (int32_t race = 0; race < std::ssize(league->Races); ++race) {
                if (league->Races[race] == GetParam() && order-- == 0) {
                    player->Trophies = static_cast<int32_t>(league->TrophyReq);
                    player->SetRace(race);
                    return true;
                }
            }
        }
        return false;
    }

    static float MeanSpeed(const Car& car) {
        const Track& track = *Race().CurrentTrack;
        const float share =
            track.Loop ? static_cast<float>(Race().LapCount) : track.FinalStartEnd.y - track.FinalStartEnd.x;
        return share * track.PathLength / car.RaceTime();
    }
};

TEST_P(EveryZone, IsRacedToTheFinishByTouchAndByTheAI) {
    for (int i = 0; i < kRacesPerZone; ++i) {
        ASSERT_TRUE(GoToRace(i));
        SCOPED_TRACE(fmt::format("{}, race {}", EnumName(player->League()), player->Race()));

        Start({.zone = GetParam()});
        Drive();
        RunUntil("the AI", [] { return Opponent().finished > 0; }, 120);
        EXPECT_GT(MeanSpeed(Player()), kLeastMetresPerSecond);
        EXPECT_GT(MeanSpeed(Opponent()), kLeastMetresPerSecond);
    }
}

using enum MetaGame::Zone;
INSTANTIATE_TEST_SUITE_P(Race, EveryZone,
                         testing::Values(Zone1, Zone2, Zone3, Zone4, Zone5, Zone6, Zone7, Zone8, Zone9),
                         [](const auto& zone) { return fmt::format("Zone{}", static_cast<int>(zone.param) + 1); });

}  // namespace
}  // namespace vt
