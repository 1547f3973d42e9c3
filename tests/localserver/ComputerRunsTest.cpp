/*
 * Checks the computer's runs that the test server hands out: each has to follow the road that the
 * game generates for the same event. The RoadIds test covers ids whose hash equals that of a
 * chosen road, the hash being the seed of the road. ComputerRacers then fetches a room, a weekly
 * group and the stakes, loads each race and compares the recorded positions with its track. The
 * race must be loaded before ExpectOnTheRoad, which measures against the track of the current
 * race.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "events/SpeedHunterData.h"
#include "events/StakeData.h"
#include "events/VeloRankConfig.h"
#include "events/VeloRankState.h"
#include "events/VeloRankWeekConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/LHelp.h"
#include "game/loading/LoadingUI.h"
#include "localserver/computer/ComputerRuns.h"
#include "localserver/computer/RoadIds.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "race/ZoneRace.h"
#include "race/record/CarRecord.h"
#include "race/record/CarRecordSave.h"
#include "race/track/Track.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/RaceSession.h"

namespace vt {
namespace {

TEST(RoadIds, ASteeredIdHashesAsItsRoadInTheGameAlsoWithTextAfterIt) {
    struct Case {
        std::string_view prefix, road;
    };
    for (const auto [prefix, road] :
         {Case{"1768780800_", "Week"}, Case{"1768300000_7_", "Harbour"}, Case{"", "Canyon"}, Case{"x", "Summit"}}) {
        // Steer keeps the prefix and adds letters, digits or underscores until the whole id hashes
        // as the road's name.
        const std::string id = RoadIds::Steer(prefix, road);
        EXPECT_TRUE(id.starts_with(prefix)) << id;
        EXPECT_TRUE(std::ranges::all_of(id, [](char c) { return std::isalnum(c) || c == '_'; })) << id;
        EXPECT_EQ(LHelp::StringToHash(id), LHelp::StringToHash(road)) << id;
        EXPECT_EQ(RoadIds::Seed(id), LHelp::StringToHash(road)) << id;
        // The weekly group depends on this: its roads are seeded with the group's ID followed by
        // an underscore and the day, so equal hashes must stay equal when the same text is
        // appended.
        for (const std::string_view after : {"_0", "_4"}) {
            EXPECT_EQ(LHelp::StringToHash(fmt::format("{}{}", id, after)),
                      LHelp::StringToHash(fmt::format("{}{}", road, after)));
        }
    }
    // Both ids hash as the same road, yet events with different prefixes must not share an id.
    EXPECT_NE(RoadIds::Steer("1_", "Week"), RoadIds::Steer("2_", "Week"));
}

TEST(ComputerRuns, AServingThatEndsGivesBackTheRunsServedBeforeIt) {
    const auto withTiers = [](size_t tiers) {
        ComputerRuns runs;
        runs.stakes.resize(tiers);
        return runs;
    };
    // The tier counts 2 and 1 tell the two servings apart. The later one is in force until its
    // block ends, and its destruction has to bring back the earlier.
    const ComputerRuns::Serving earlier(withTiers(2));
    {
        const ComputerRuns::Serving later(withTiers(1));
        EXPECT_EQ(ComputerRuns::Served().stakes.size(), 1u);
    }
    EXPECT_EQ(ComputerRuns::Served().stakes.size(), 2u) << "the earlier runs are served again";
}

/// Lays an event's road as its screen does, and follows the computer's runs along it.
class ComputerRacers : public OnlineTest, protected RaceSession {
protected:
    static constexpr float kRoadMetres = 14;    ///< from the middle of the road to beyond its verge
    static constexpr float kStartMetres = 12;   ///< a car starts a little behind the line
    static constexpr float kFinishMetres = 12;  ///< and its samples are 0.3 s apart

    // OnlineTest is the first base, so it is constructed before RaceSession receives engine. The
    // ID set here is the one by which the room test recognises the player's own record.
    ComputerRacers() : RaceSession(engine) { player->CloudKitID = "newcomer"; }

    void LayRoad(GameMode mode, MetaGame::Zone zone, std::string_view seedSource, std::any context = {}) {
        // The seed has to be in place before Load generates the road.
        LoadingUI::TrackGenerationSeed = LHelp::StringToHash(seedSource);
        Load({.mode = mode, .zone = zone, .context = std::move(context)});
    }

    /// The ghost would drive it from the start line to the finish, and on the road all the way.
    static void ExpectOnTheRoad(ByteView replay, std::string_view who) {
        const CarRecord run(replay);
        // A failed ASSERT leaves only this helper, before front() is read from an unusable run;
        // the calling test goes on.
        ASSERT_TRUE(run.IsPlayable()) << who;
        Track& track = *Race().CurrentTrack;
        // FinalStartEnd holds path distances, the start in x and the finish in y; the 0 beside
        // them picks the middle of the road.
        EXPECT_LT(glm::distance(run.pos.front(), track.GetPathPoint({track.FinalStartEnd.x, 0})), kStartMetres) << who;
        const Vec3 finish = track.GetPathPoint({track.FinalStartEnd.y, 0});
        float farthest = 0;
        float nearestToFinish = kInfinity;
        for (const Vec3& position : run.pos) {
            // Projecting the position onto the path and back gives the middle of the road beside
            // the car, so the distance is how far the car strays from it. The worst sample
            // decides.
            farthest = std::max(farthest, glm::distance(position, track.GetPathPoint(track.EstimatePoint(position))));
            nearestToFinish = std::min(nearestToFinish, glm::distance(position, finish));
        }
        EXPECT_LT(farthest, kRoadMetres) << who;
        EXPECT_LT(nearestToFinish, kFinishMetres) << who;
    }
};

TEST_F(ComputerRacers, ARoomHasAFewWhoseRunsFollowItsRoad) {
    ASSERT_TRUE(Register());
    std::shared_ptr<SpeedHunterData> room;
    SpeedHunterData::Load("")->Upload({}, [&](auto answer) { room = answer; });
    ASSERT_TRUE(OnlineTest::RunUntil([&] { return room != nullptr; }));

    // The room's ID gives both the zone and the seed, so the player's game arrives at the road
    // that the runs were made for.
    LayRoad(GameMode::VSCHALLENGE, ZoneOfChallenge(room->ID), room->ID);
    std::vector<float> times;
    for (const auto& record : room->Records) {
        // The player's own record is not one of the three computer runs counted below.
        if (record->UserID == "newcomer") {
            continue;
        }
        EXPECT_FALSE(record->Name.empty());
        EXPECT_FALSE(record->Plate.empty());
        ASSERT_TRUE(record->CanBeGhost()) << record->Name;
        // The result shown in the room must agree with the time inside the recording.
        EXPECT_NEAR(record->GetCRS()->time, record->Result, 0.01f);
        ExpectOnTheRoad(record->ReplayData, record->Name);
        times.push_back(record->Result);
    }
    EXPECT_EQ(times.size(), 3U);
    EXPECT_THAT(times, testing::Each(testing::AllOf(testing::Gt(20.0f), testing::Lt(120.0f))));
}

TEST_F(ComputerRacers, AWeeklyGroupHasAFewWithARunOnEachDayThatHasBegun) {
    ASSERT_TRUE(Register());
    std::shared_ptr<VeloRankState> week;
    VeloRankState::Load("")->Upload(VeloRankState::kNoDay, {}, [&](auto answer) { week = answer; });
    ASSERT_TRUE(OnlineTest::RunUntil([&] { return week != nullptr; }));

    EXPECT_EQ(week->Players.size(), 4U) << "three of the computer's, and the newcomer";
    // The game's clock starts on a Wednesday: Monday, Tuesday and that day have begun.
    ASSERT_EQ(week->Days.size(), 3U);
    const Ref<VeloRankWeekConfig> races = Game::settings().VeloRankConfig->GetWeek(week->Week, false);
    ASSERT_TRUE(races);
    for (int32_t day = 0; day < std::ssize(week->Days); ++day) {
        const VeloRankRaceConfig& race = races->Races.at(day);
        LoadingUI::PrescibedType = race.CarLimit;
        // Days count from Monday as 0, so Wednesday's road is seeded with the ID followed by "_2".
        LayRoad(GameMode::VELORANK, race.Zone, fmt::format("{}_{}", week->ID, day), race);
        // Three computer players less the resting one make two; the newcomer uploaded with kNoDay
        // and has no run on the day.
        EXPECT_EQ(week->Days[day]->Records.size(), 2U) << "one of them rests";
        for (const auto& record : week->Days[day]->Records) {
            EXPECT_EQ(record->Car.size(), 1U);
            ExpectOnTheRoad(record->ReplayData, fmt::format("{} on day {}", record->UserID, day));
        }
    }
}

TEST_F(ComputerRacers, EachStakeIsALeagueRaceWhoseTwoRunsFollowItsRoad) {
    ASSERT_TRUE(Register());
    std::shared_ptr<StakeDataSet> stakes;
    MVNetwork::Send(GameMessage::Create(GameMessage::Type::GetSpeedStakes, [&](ByteView reply) {
                        stakes = GameMessage::GetSpeedStakes(reply);
                        return true;
                    })->GetSpeedStakes({}, 0));
    ASSERT_TRUE(OnlineTest::RunUntil([&] { return stakes != nullptr; }));

    ASSERT_EQ(stakes->Set.size(), 3U);
    for (const auto& stake : stakes->Set) {
        const MetaGame::Zone zone = Game::leagueProgress->GetSet(stake->League)->Races.at(stake->Race);
        // The test sets no seed here: the stake, passed as context, and the zone of its league
        // race determine the load.
        Load({.mode = GameMode::RACEREPLAY, .zone = zone, .context = stake});
        CarRecordSave first;
        CarRecordSave second;
        // One recording holds both runs, and both are measured against the same road.
        GameMessage::RacePair(stake->RaceRecording, first, second);
        ExpectOnTheRoad(first.data, stake->LeftName);
        ExpectOnTheRoad(second.data, stake->RightName);
    }
}

}  // namespace
}  // namespace vt
