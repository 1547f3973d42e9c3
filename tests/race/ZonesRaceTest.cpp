#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "platform/animation/Animator.h"
#include "platform/core/reflect/Enum.h"
#include "platform/ui/graphics/Text.h"
#include "race/RaceEndTrigger.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

constexpr int kRacesPerZone = 3;
// A car that sticks to a wall, or has to be put back on the road time and again, is slower than this.
constexpr float kLeastMetresPerSecond = 20;
constexpr float kLongestRaceSeconds = 400;
// The car's line through the bends is a little longer or shorter than the middle of the road.
constexpr float kLapsOffTheLine = 0.1f;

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

    /// What the finish line shows of the player's laps, with the laps' worth of road driven when it came.
    struct Sight {
        std::string what;
        float laps;
    };

    /// Drives a loop to the finish, and notes each lap's text, the flags that come out for the last lap, and the
    /// finish.
    std::vector<Sight> DriveLaps() {
        const RaceEndTrigger& line = *Race().Props->TrackEndTrigger;
        const float lapMetres = Race().CurrentTrack->PathLength;
        std::vector<Sight> seen;
        std::string lap;
        bool flagsShown = false;
        const auto look = [&] {
            const float laps = Player().DistanceTraveled / lapMetres;
            if (line.LoopCount->GetText() != lap) {
                lap = line.LoopCount->GetText();
                seen.push_back({lap, laps});
            }
            if (!flagsShown && line.FinishLineAnim->GetNode().IsActive()) {
                flagsShown = true;
                seen.push_back({"flags", laps});
            }
            if (Player().finished > 0) {
                seen.push_back({"finish", laps});
            }
        };

        Driver driver;
        const auto lookAndSteer = [&] {
            look();
            if (Player().finished > 0) {
                return true;
            }
            driver.Steer();
            return false;
        };
        RunUntil("the finish", lookAndSteer, kLongestRaceSeconds);
        return seen;
    }

    static void ExpectSights(const std::vector<Sight>& seen, const std::vector<Sight>& expected) {
        const auto names = [](const std::vector<Sight>& sights) {
            std::vector<std::string> names;
            for (const Sight& sight : sights) {
                names.push_back(sight.what);
            }
            return names;
        };
        ASSERT_EQ(names(seen), names(expected));
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].laps, expected[i].laps, kLapsOffTheLine) << seen[i].what;
        }
    }

    /// Each crossing of the line shows the next lap out of the race's laps. A quarter into the last lap the car
    /// reaches the middle half of the loop, which lets its next crossing count, and the flags come out; that crossing
    /// finishes the race.
    static std::vector<Sight> LapsOf(int lapCount) {
        std::vector<Sight> laps;
        for (int lap = 1; lap <= lapCount; ++lap) {
            laps.push_back({fmt::format("{}/{}", lap, lapCount), static_cast<float>(lap - 1)});
        }
        laps.push_back({"flags", static_cast<float>(lapCount) - 0.75f});
        laps.push_back({"finish", static_cast<float>(lapCount)});
        return laps;
    }
};

TEST_P(EveryZone, IsRacedToTheFinishByTouchAndByTheAILapByLapOnALoop) {
    for (int i = 0; i < kRacesPerZone; ++i) {
        ASSERT_TRUE(GoToRace(i));
        SCOPED_TRACE(fmt::format("{}, race {}", EnumName(player->League()), player->Race()));

        Start({.zone = GetParam()});
        if (Race().CurrentTrack->Loop) {
            ExpectSights(DriveLaps(), LapsOf(Race().LapCount));
        } else {
            Drive();
        }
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
