/*
 * Runs whole league and tutorial races and checks what is laid out, who drives against the player
 * and what is booked afterwards. Ghost tests first drive a race as a rival and take its recording,
 * then save it, sometimes altered, so that the next Start can find it as an opponent. Start has to
 * come after every change to the profile, the race number or the stored run, because it reads them
 * when it lays out the race.
 */
#include <iostream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/Card.h"
#include "game/profile/RaceCollection.h"
#include "online/network/MVNetwork.h"
#include "platform/core/random/Random.h"
#include "platform/physics/Collider.h"
#include "race/RaceEndTrigger.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreResultUI.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"
#include "race/track/pickups/CoreRing.h"
#include "race/track/pickups/CoreRingPlacer.h"
#include "race/traffic/TrafficControl.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

using MetaLeague = MetaGame::League;

class LeagueRaceTest : public RaceTest {
protected:
    void BecomeNewPlayer() {
        player = UseNewPlayer();
        player->Energy = 1;
    }

    /// Drives the coming race as somebody else, and leaves it to a new player.
    CarRecordSave RunOfRival(const RaceOrder& order = {}) {
        // The opponent is removed before the drive, so the rival has the road to itself. The
        // recording has to be taken before the new player comes in. It is returned unsaved, so
        // that a test can alter it first; the new player also has a new race number.
        Start(order);
        Destroy(Opponent().GetNode());
        Drive();
        AwaitBooking();
        CarRecordSave run = RecordedRun();
        BecomeNewPlayer();
        return run;
    }

    // Takes the player's car out of the race, collider included, so that it can neither hit the
    // ghost nor reach the finish before it.
    void KeepPlayerAway() {
        Player().CarCollider->SetEnabled(false);
        Player().SetEnabled(false);
    }

    void AwaitOpponent() {
        RunUntil("the opponent", [] { return Opponent().finished > 0; }, 200);
    }

    /// All that the seed decides.
    static std::string Layout() {
        // Everything is put into one line of text, because another process can hand its layout
        // over only as output.
        const Track& track = *Race().CurrentTrack;
        std::string text =
            fmt::format("{} {} {} {}", track.GetNode().Name(), track.StartT, track.EndT, Race().LapCount);
        for (const Ref<CoreRing>& ring : Race().RingPlacer->Rings) {
            text += fmt::format(" {}/{}", ring->GetNode().Position().x, ring->GetNode().Position().z);
        }
        for (const TrafficControl::Lane& lane : Singleton<TrafficControl>::Instance()->Schedule()) {
            for (const TrafficControl::TrafficInfo& car : lane.cars) {
                text += fmt::format(" {}/{}/{}", lane.speed, car.position, car.poolType);
            }
        }
        return text;
    }
};

TEST_F(LeagueRaceTest, GivesTheSameRoadRingsAndTrafficInAnotherProcess) {
    // The process number differs between the two processes. If the layout drew on the shared
    // random state instead of the race's own seed, the two texts would differ.
    Random::Seed(getpid());
    player->Trophies = static_cast<int32_t>(Game::leagueProgress->GetSet(MetaLeague::League12)->TrophyReq);
    Start();
    const std::string layout = Layout();
    // Two empty layouts would agree without proving anything, so there must be rings and cars to
    // compare.
    ASSERT_FALSE(Race().RingPlacer->Rings.empty());
    ASSERT_FALSE(Singleton<TrafficControl>::Instance()->Schedule().at(1).cars.empty());

    // The other process runs this test from its beginning, and tells what it has laid out.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto tell = [&] {
        std::cerr << layout;
        // _Exit runs no destructors, so the child has to remove its data folder itself.
        std::filesystem::remove_all(dataFolder.Path());
        std::_Exit(0);
    };
    // The threadsafe style starts the program anew rather than only forking it, so the child works
    // out its own layout under its own process number. The end of its error output is compared,
    // since other messages may come before.
    EXPECT_EXIT(tell(), testing::ExitedWithCode(0), testing::EndsWith(layout));

    // The next race number must give another layout; otherwise the match above could come from a
    // layout that never changes.
    player->SetRace(player->Race() + 1);
    Start();
    EXPECT_NE(Layout(), layout);
}

TEST_F(LeagueRaceTest, PutsBothNosesOnTheirMarks) {
    Start();
    EXPECT_EQ(Player().side, 0);
    EXPECT_EQ(Opponent().side, 1);
    for (const Car* car : {&Player(), &Opponent()}) {
        // The nose is measured in the mark's own space, so the check holds however the track is
        // turned. Height is left out.
        const Vec3 fromMark = Race().Props->TrackStartPosition[car->side]->PointToLocal(car->CarNose->Position());
        EXPECT_NEAR(fromMark.x, 0, 0.1f);
        EXPECT_NEAR(fromMark.z, 0, 0.1f);
    }
}

TEST_F(LeagueRaceTest, TheAIFinishesTheTutorialWithoutAProfile) {
    Game::gamePlayer.reset();
    Start({.mode = GameMode::TUTORIAL});
    Drive();
    AwaitOpponent();
    EXPECT_EQ(Race().Props->TrackEndTrigger->winnerIdx, 0) << "the tutorial is there to be won";
}

TEST_F(LeagueRaceTest, ALostTutorialIsDrivenAgain) {
    Game::gamePlayer.reset();
    Start({.mode = GameMode::TUTORIAL});
    RunFrames();
    // Reports the opponent as finished before the player has driven, which makes the player's own
    // finish a defeat.
    Race().Props->TrackEndTrigger->Finished(Opponent());
    Drive();
    AwaitBooking();

    const Ref<Car> loser = Player();
    Singleton<CoreResultUI>::Instance()->Continue();
    // The reference turns false when the old car is destroyed. Waiting for that first keeps the
    // car of the lost race from being taken for the new one.
    RunUntil("the next attempt", [&] { return !loser && Race().playerCar && Player().Inited; });
    EXPECT_EQ(Scene::Name(), "Scenes/Tutorial");
}

TEST_F(LeagueRaceTest, AStoredRunDrivesAGhostToItsRecordedTime) {
    CarRecordSave run = RunOfRival();
    run.Save();

    Game::DCExtraSecControl = 0;
    Start();
    ASSERT_TRUE(Race().OpponentRecordSave);
    EXPECT_FALSE(Race().IsAgainstOfflineJoe);
    EXPECT_EQ(Opponent().playerName, "Rival");
    // The rival drove from mark 0 as the player of that race. The ghost needs the same mark, so
    // the player moves to the other.
    EXPECT_EQ(Player().side, 1) << "the ghost keeps the mark that it started from";

    KeepPlayerAway();
    AwaitOpponent();
    EXPECT_NEAR(Opponent().RaceTime(), run.time, 0.3f);

    Opponent().recorder->InitPosition();
    EXPECT_LT(glm::distance(Opponent().CarNose->Position(), Race().Props->TrackStartPosition[0]->Position()), 0.5f);
}

TEST_F(LeagueRaceTest, ARunDrivenOnAnotherRoadIsNeverTheGhost) {
    // The eleventh race of the first league starts within four metres of the same place on these two zones' roads.
    constexpr int32_t kRace = 10;
    player->SetRace(kRace);
    CarRecordSave run = RunOfRival({.zone = MetaGame::Zone::Zone5});
    // RunOfRival has left a new player behind, so the race number has to be set again for the two
    // races to match.
    player->SetRace(kRace);
    run.Save();

    // The error must be expected before Start, which is where the stored run is looked at and
    // turned down.
    ExpectError("leaves the road");
    Start({.zone = MetaGame::Zone::Zone9});
    EXPECT_FALSE(Race().OpponentRecordSave);
    EXPECT_TRUE(Opponent().AI);
}

TEST_F(LeagueRaceTest, AGhostThatIsHitFallsBehindWithItsTrafficAndCatchesUp) {
    RunOfRival().Save();
    Start();
    KeepPlayerAway();
    const TrafficControl& traffic = *Singleton<TrafficControl>::Instance();

    // Only the stronger of the two counts. Half a second fades at a rate of 1, down to the last hundredth.
    Opponent().recorder->AddCollision(2);
    Opponent().recorder->AddCollision(0.3f);
    RunSeconds(3.85f);
    EXPECT_NEAR(traffic.CollisionTime, 0.49f, 0.01f);
    RunSeconds(5.1f);
    // Exactly zero rather than nearly: the ghost has made up its lost time, and nothing is left
    // over to build up from hit to hit.
    EXPECT_EQ(traffic.CollisionTime, 0);
}

TEST_F(LeagueRaceTest, ACloseDuelWithAGhostIsUploadedAsAPair) {
    CarRecordSave run = RunOfRival();
    run.car = MetaGame::ECard::HOPPER;
    run.recordTime -= 3;
    run.Save();
    Game::DCExtraSecControl = 0;
    // With no minimum for league or overtakes, only the time between the cars can keep the pair
    // from being sent, and 10 leaves room beyond the 3 seconds taken off the run.
    Game::RacePairLeague = Game::RacePairMinOvertakes = 0;
    Game::RacePairResultDiff = 10;

    Start();
    Drive();
    AwaitBooking();
    EXPECT_NEAR(Opponent().opponentRecorder->RecordResultTime, Opponent().RaceTime(), 0.02f);
    EXPECT_TRUE(Singleton<MVNetwork>::Instance()->HasMessageOfType(GameMessage::Type::RacePairNew));
    EXPECT_NE(Game::lowImportantData->LastRacePair, 0);
}

TEST_F(LeagueRaceTest, ADamagedRunFileGivesAnAIOpponent) {
    CarRecordSave run = RunOfRival();
    // Half of the data is missing, so the run cannot be replayed, and the race must still get an
    // opponent.
    run.data.resize(run.data.size() / 2);
    run.Save();

    ExpectError("Dropped the run");
    Start();
    EXPECT_TRUE(Opponent().AI);
    EXPECT_TRUE(Race().IsAgainstOfflineJoe);
    Drive();
}

TEST_F(LeagueRaceTest, AWinIsBookedOnceThoughBothCarsFinish) {
    Start();
    // The opponent is taken out so that the player surely finishes first; its finish is reported
    // by hand below.
    Opponent().SetEnabled(false);
    Opponent().CarCollider->SetEnabled(false);
    EXPECT_EQ(player->RaceCollection->state, RaceCollectionState::Lost) << "until the result says otherwise";

    Drive();
    AwaitBooking();
    // Reports both cars after the win is booked: the opponent's first finish and a second one for
    // the player. Neither may turn the win into a loss or count it twice.
    Race().Props->TrackEndTrigger->Finished(Opponent());
    Race().Props->TrackEndTrigger->Finished(Player());
    RunSeconds(5);

    EXPECT_EQ(Player().finished, 1);
    EXPECT_EQ(Opponent().finished, 2);
    EXPECT_EQ(player->RaceCollection->state, RaceCollectionState::Won);
    EXPECT_EQ(std::ranges::count(player->LastResults, true), 1);
    EXPECT_EQ(Game::lowImportantData->TotalRaceWins, 1);
    EXPECT_EQ(Game::lowImportantData->TotalRaceLosses, 0);
}

TEST_F(LeagueRaceTest, ARaceThatIsKilledAfterReadyCountsAsLost) {
    game->Assign(player);
    const int64_t energy = player->Energy;
    Start();
    RunSeconds(3);

    // Reads the profile afresh from storage, as the next start of the game would after being
    // killed. The loss and the spent energy must therefore have been written while the race was
    // running.
    const auto stored = GamePlayer::LoadOrCreate("");
    EXPECT_EQ(stored->RaceCollection->state, RaceCollectionState::Lost);
    EXPECT_EQ(stored->Energy, energy - 1);
}

TEST_F(LeagueRaceTest, ARestartLaysTheSameRaceWithNewCars) {
    Start();
    const std::string layout = Layout();
    const Ref<Car> first = Player();
    Race().Restart();
    // The old car has to be gone first, or the race that is being replaced would meet the other
    // conditions at once.
    RunUntil("new cars", [&] { return !first && Race().playerCar && Player().started; });
    EXPECT_EQ(Layout(), layout);
    // Two cars in the scene mean that the restart left none of the old ones behind.
    EXPECT_EQ(Scene::FindAll<Car>().size(), 2u);
}

}  // namespace
}  // namespace vt
