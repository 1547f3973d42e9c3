/*
 * Builds roads from a few waypoints and checks what Track derives from them: the nearest point on
 * a path, camera offsets, the stretch to be raced and where the gates stand. The usual order is to
 * make the track, set its flags, call Generate to settle StartT and EndT, and then call PlaceProps
 * to move the props to them. Both calls can depend on LoadingUI::Mode, and Generate draws from the
 * shared Random generator, so tests set or seed these first. Further tests take the props alone,
 * for boost patches and the countdown.
 */
#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/random/Random.h"
#include "race/RaceEndTrigger.h"
#include "race/track/ZoneTrackProps.h"
#include "race/track/scenery/WaypointSetGroupHider.h"
#include "tests/race/track/TrackFixture.h"

namespace vt {
namespace {

class TrackTest : public TrackFixture {
protected:
    /// 1,000 metres, with a branch that bows out to the right between 300 and 600.
    static Ref<Track> MakeForked() {
        // Sections are 100 metres long, so waypoint 3 stands at z 300 and waypoint 6 at 600.
        // MakeStraight has already loaded the waypoints, so they are loaded again below to take in
        // the branch.
        const Ref<Track> track = MakeStraight(1000);
        Node& fork = track->waypoints[3]->GetNode();
        AddWaypoint(fork, {40, 0, 400});
        AddWaypoint(fork, {40, 0, 500})->JoinsTo = track->waypoints[6];
        track->LoadWaypoints();
        return track;
    }

    static Ref<ZoneTrackProps> MakeProps() { return Spawn("use: race/props")->Get<ZoneTrackProps>(); }
};

}  // namespace

TEST_F(TrackTest, FindsTheNearestPlaceOnAnyPath) {
    const Ref<Track> track = MakeForked();
    // Before a path is generated the estimate is t 0, and no position is remembered.
    EXPECT_EQ(track->EstimatePoint({0, 0, 500}).t, 0);
    EXPECT_FALSE(track->LastEstimatedPosition());

    track->GenerateSimple();
    struct Case {
        Vec3 position;
        int path;
        Vec3 nearest;
    };
    // Places beyond either end are held to that end: z -50 gives 0 and z 2000 gives 1000. The
    // branch is path 1.
    for (const auto& [position, path, nearest] : {Case{{5, 0, 123.4f}, 0, {0, 0, 123.4f}},
                                                  {{0, 0, -50}, 0, {0, 0, 0}},
                                                  {{0, 9, 2000}, 0, {0, 0, 1000}},
                                                  {{40, 0, 400}, 1, {40, 0, 400}}}) {
        EXPECT_EQ(track->EstimatePoint(position).idx, path);
        EXPECT_TRUE(Near(track->LastEstimatedPosition().value(), nearest, 0.02f));
    }
    // A branch has its own t from 0 to 1 and ends on the waypoint it joins, at z 600.
    EXPECT_TRUE(Near(track->GetPathPoint({1, 1}), {0, 0, 600}, 0.01f));
}

TEST_F(TrackTest, PrefersTheRoadAtTheCarsOwnHeight) {
    // The road doubles back as a bridge at x 9 and y 5. By plain squared distance the bridge would
    // win, with 4 + 25 = 29 against 49; 154 comes from counting the height six times, 4 + 6 * 25.
    const Ref<Track> track = MakeTrack({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {9, 5, 200}, {9, 5, 100}, {9, 5, 0}});
    track->GenerateSimple();

    // 7 metres aside counts as 49, and the bridge, 2 aside and 5 up, as 154.
    EXPECT_NEAR(track->GetPathPoint(track->EstimatePoint({7, 0, 50})).y, 0, 0.5f);
}

TEST_F(TrackTest, TurnsTheCameraTheShorterWayAndLeansItIntoABend) {
    const Ref<Track> track = MakeTrack({{0, 0, 0}, {100, 0, 100}});
    track->waypoints[0]->CameraAngleOffset = 170;
    track->waypoints[1]->CameraAngleOffset = 190;
    track->waypoints[1]->CameraDistanceOffset = 8;
    track->Generate({}, 0.0f, 1.0f);
    // A quarter of the way along, the distance offset is 2 of its 8. The angle stands at 180,
    // between 170 and 190; the longer way round would have led through 0.
    EXPECT_TRUE(Near(track->GetPathPointSpecial({0.25f}), {2, 180, 0}));

    const Ref<Node> camera = Node::Create("Camera");
    // The offset is measured from the last estimated place, so it is 0 until EstimatePoint has
    // been called.
    EXPECT_EQ(track->GetCameraOffset(100, 20, 20, camera), 0);
    track->EstimatePoint({0, 0, 0});
    // The last of 32 samples over 20 metres of a diagonal.
    EXPECT_NEAR(track->GetCameraOffset(100, 20, 20, camera), -13.7f, 0.01f);
    // The first argument caps the offset. Uncapped it is 20 * 0.707 * 31/32 = 13.7, so a cap of
    // 100 leaves it alone and one of 8 cuts it to 8.
    EXPECT_EQ(track->GetCameraOffset(8, 20, 20, camera), -8);
}

TEST_F(TrackTest, MakesTheDrawsThatStoredRunsDependOn) {
    struct Case {
        GameMode mode;
        std::optional<float> start;
        int draws;
    };
    const Ref<Track> track = MakeStraight(3000);
    for (const auto& [mode, start, draws] : {Case{GameMode::NORMAL, {}, 2},
                                             {GameMode::NORMAL, 0.1f, 1},
                                             {GameMode::DAILYCHALLENGE, {}, 2},
                                             {GameMode::VELORANK, {}, 3},
                                             {GameMode::SOLOTIME, 0.1f, 2}}) {
        LoadingUI::Mode = mode;
        // Comparing the generator's whole state finds a draw too many or too few even where the
        // track comes out the same. A given start saves NORMAL one draw.
        Random::Seed(7);
        Random::Skip(draws);
        const RandomGenerator expected = Random::Save();

        Random::Seed(7);
        track->Generate({}, start);
        EXPECT_EQ(Random::Save(), expected) << static_cast<int>(mode);
    }
}

TEST_F(TrackTest, TakesALeagueRacesLengthFromTheLeague) {
    const auto league = Game::leagueProgress->GetSet(player->League());
    league->MinRaceLength = 900;
    league->MaxRaceLength = 1200;
    // A single key makes the curve flat, so the length is halfway between 900 and 1200 whatever is
    // drawn: 1050 of 1500 metres, or 0.7. Only the start varies with the seed.
    Game::settings().NormalizedRaceLengthDistribution = Curve{.keys = {{0, 0.5f}}};

    const Ref<Track> track = MakeStraight(1500);
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        track->Generate({});
        EXPECT_NEAR(track->EndT - track->StartT, 0.7f, 1e-4f);
        EXPECT_GE(track->StartT, 0);
        EXPECT_LE(track->EndT, 1);
    }
}

TEST_F(TrackTest, MovesTheGatesOffForksAndInvalidWaypoints) {
    const Ref<Track> track = MakeForked();
    track->Routes().front()[8]->InvalidStartingPoint = true;
    const Ref<ZoneTrackProps> props = MakeProps();
    const Ref<WaypointSetGroupHider> elsewhere = Node::Create("Elsewhere")->Add<WaypointSetGroupHider>();
    elsewhere->VisibleIn = {MakeStraight(10)};

    // The start falls at 450 metres, beside the branch, and its gate goes back to the fork at 300.
    // The end falls at 780, close to the invalid waypoint at 800, and its gate goes on to 860.
    // StartT itself keeps the drawn value.
    track->Generate({}, 0.45f, 0.78f);
    track->PlaceProps(*props);

    EXPECT_EQ(track->StartT, 0.45f);
    EXPECT_TRUE(Near(props->TrackStart->Position(), {0, 0, 300}, 0.01f));
    EXPECT_TRUE(Near(props->TrackEnd->Position(), {0, 0, 860}, 0.01f));
    EXPECT_FALSE(props->TrackEndTrigger->LoopCounter->IsActive());
    EXPECT_FALSE(elsewhere->GetNode().IsActive());
}

TEST_F(TrackTest, BacksTheStartOutOfASidewaysStretchExceptInTheDailyRace) {
    const Ref<Track> track = MakeTrack({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {100, 0, 200}, {200, 0, 200}});
    const Ref<ZoneTrackProps> props = MakeProps();
    track->Generate({}, 0.8f, 1.0f);

    track->PlaceProps(*props);
    // 0.8 of 400 metres lies on the stretch along x. The start backs up to about 196 metres, just
    // short of the corner at 200.
    EXPECT_NEAR(track->FinalStartEnd.x, 0.49f, 0.02f);
    props->RecalculateEndAngleFix();
    EXPECT_NEAR(props->EndAngleFix, 90 - Game::settings().maxEndCameraAngle, 0.1f);

    LoadingUI::Mode = GameMode::DAILYCHALLENGE;
    // The mode is read at each placing, so the same generated track now keeps its drawn start.
    track->PlaceProps(*props);
    EXPECT_EQ(track->FinalStartEnd.x, 0.8f);
}

TEST_F(TrackTest, StartsALoopAtTheDrawnWaypointAndFinishesItThere) {
    const Ref<Track> track = MakeTrack({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}});
    track->Loop = true;
    const Ref<ZoneTrackProps> props = MakeProps();

    track->Generate({}, 0.5f, 0.7f);
    track->PlaceProps(*props);

    // A loop is raced as one full lap from the waypoint at 0.5, so the end of 0.7 passed to
    // Generate does not survive.
    EXPECT_EQ(Vec2(track->StartT, track->EndT), Vec2(0, 1));
    EXPECT_TRUE(Near(props->TrackStart->Position(), {100, 0, 100}));
    EXPECT_TRUE(Near(props->TrackEnd->Position(), {100, 0, 100}));
    EXPECT_FALSE(props->TrackEndTrigger->EndLine->IsActive());
}

TEST_F(TrackTest, StandsAFreeRidesEndGateUprightFacingAlongTheRoad) {
    // Eastward and climbing at the end, where the gate of a race would lean back with the slope.
    const Ref<Track> track = MakeTrack({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 30, 0}, {400, 60, 0}});
    track->OpenRide = true;
    const Ref<ZoneTrackProps> props = MakeProps();

    track->Generate({}, 0.1f, 0.9f);
    track->PlaceProps(*props);

    const Node& gate = *props->TrackEnd;
    // The road climbs 30 in 100 here, about 17 degrees, so both checks would fail if the gate took
    // its direction from the slope.
    EXPECT_TRUE(Near(gate.Up(), kUp, 0.001f));
    EXPECT_TRUE(Near(gate.Forward(), {1, 0, 0}, 0.001f));
}

TEST_F(TrackTest, ClearsLooseBoostPatchesFromTheStartAndPastTheFinish) {
    const Ref<ZoneTrackProps> props = MakeProps();
    props->TrackEnd->SetPosition({0, 0, 500});
    std::vector<Ref<Node>> patches;
    // Clearing reaches about 50 metres from the start, between the first two patches; the third
    // lies 1 metre past the finish.
    for (const float z : {49.0f, 51.0f, 501.0f}) {
        patches.push_back(Instantiate(Templates::Load("Track/BoostPatch")));
        patches.back()->SetPosition({0, 0, z});
    }
    const Ref<Body> cone = props->TrackStart->GetInChildren<Body>();
    EXPECT_TRUE(cone->IsKinematic());

    const Ref<ZoneRace> race = Node::Create("Race")->Add<ZoneRace>();
    race->SetEnabled(false);
    race->Props = props;
    race->PrepareTrackProps();
    // The cleared patches are looked at after frames have run; a Ref whose node has been destroyed
    // then tests false.
    RunFrames();

    EXPECT_TRUE(!patches[0] && patches[1] && !patches[2]);
    EXPECT_TRUE(props->StartingBoosts.at(0));
    EXPECT_FALSE(cone->IsKinematic());
}

TEST_F(TrackTest, CountsDownAloudToItsLastStateAndThenHides) {
    const Ref<Animator> countDown = MakeProps()->CountDown;
    countDown->GetNode().SetActive(true);
    countDown->Trigger("Start");

    RunSeconds(2.4f);
    EXPECT_EQ(countDown->StateName(), "Finish");
    EXPECT_THAT(Audio::RecentlyPlayed(),
                testing::ElementsAre("CountdownOne", "CountdownOne", "CountdownOne", "CountdownLast"));
    // The countdown hides its own node, so it has to be set active before it is triggered, as
    // above.
    RunSeconds(1);
    EXPECT_FALSE(countDown->GetNode().IsActive());
}

}  // namespace vt
