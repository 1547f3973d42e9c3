/*
 * Checks what lies on or beside the road for cars to meet: rings, bonuses, boost patches, pins,
 * donut stages and surfaces. Ring tests lay groups along a straight road and look at their places,
 * kinds and numbers. The others put a car on an object, let frames run and read what the car has
 * gained. Cars not in use are parked far off, so that they touch nothing by accident.
 */
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "platform/core/random/Random.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/track/CoreTrackSFX.h"
#include "race/track/donut/DonutIndicator.h"
#include "race/track/donut/DonutStage.h"
#include "race/track/pickups/CoreBonus.h"
#include "race/track/pickups/CoreRing.h"
#include "race/track/pickups/CoreRingPlacer.h"
#include "tests/race/track/TrackFixture.h"

namespace vt {
namespace {

class RingPlacerTest : public TrackFixture {
protected:
    // The road and the placer are made by their member initialisers before this body runs. On 1000
    // metres, the share 0.92 ends the race at 920.
    RingPlacerTest() {
        road->Generate({}, 0.1f, 0.92f);
        placer->RingPaths = {MakeStraight(1000)};
    }

    Ref<Track> road = MakeStraight(1000);
    Ref<CoreRingPlacer> placer =
        Spawn("CoreRingPlacer: {CashTemplate: {template: Track/Coin}, GemTemplate: {template: Track/Gem}}")
            ->Get<CoreRingPlacer>();
};

using PickupsTest = TrackFixture;

// The player's car waits here and the rival at the negated point, so the two do not meet either.
constexpr Vec3 kFarAway{500, 0, 0};

}  // namespace

TEST_F(RingPlacerTest, SpreadsGroupsOverTheRaceAndShowsThoseInView) {
    Spawn("{tag: MainCamera, position: [0, 5, 300], Camera: {farPlane: 100}}");
    placer->AverageGroupSize = 2;
    placer->DeviationGroupSize = 0;
    placer->Generate(0, *road, 7);
    RunFrames(2);

    // Three groups at the quarters of the way from 120 to 920 metres; the seventh ring is dropped.
    ASSERT_EQ(placer->Rings.size(), 6u);
    // The way is 800 metres long, so the groups begin at 320, 520 and 720, with 3 metres between
    // the rings of a group. Ring 5 is the second of the third group, at 723. The camera at 300
    // sees 100 metres ahead, so only rings before 400 are shown.
    for (const auto& [ring, z] : {std::pair{0, 320.0f}, {1, 323.0f}, {2, 520.0f}, {5, 723.0f}}) {
        EXPECT_TRUE(Near(placer->Rings[ring]->GetNode().Position(), {0, 0, z}, 0.05f));
        EXPECT_EQ(placer->Rings[ring]->MainObject->IsActive(), z < 400);
    }
}

TEST_F(RingPlacerTest, DropsGemsOnlyInLeagueRacesAndWithoutShiftingTheSeed) {
    const auto generate = [&](int count) {
        Random::Seed(3);
        placer->Generate(0, *road, count);
        return Random::Save();
    };
    // The generator's state after laying is the measure: laying no rings must draw as many random
    // numbers as laying one group, or whatever is drawn next would change.
    const RandomGenerator afterOneGroup = generate(5);
    EXPECT_EQ(generate(0), afterOneGroup);
    EXPECT_TRUE(placer->Rings.empty());

    Game::settings().GemPickupChance = 2;
    player->RaceCollection->HCDrops = true;
    EXPECT_EQ(generate(5), afterOneGroup);
    EXPECT_EQ(placer->Rings.at(0)->type, CoreRing::Type::GEM);

    // The gem chance and HCDrops stay as they were, so the mode alone turns the ring back into
    // cash.
    LoadingUI::Mode = GameMode::RACEREPLAY;
    generate(5);
    EXPECT_EQ(placer->Rings.at(0)->type, CoreRing::Type::CASH);
}

TEST_F(RingPlacerTest, StrewsAReplayAsItsCoinModeAsks) {
    struct Case {
        int coinMode;
        size_t listed, all;
    };
    LoadingUI::Mode = GameMode::RACEREPLAY;
    for (const auto [coinMode, listed, all] : {Case{1, 30, 30}, {2, 6, 102}, {3, 30, 90}, {4, 0, 0}, {5, 6, 30}}) {
        RaceRecordingUI::CoinMode = coinMode;
        placer->Generate(0, *road, 2);
        EXPECT_EQ(placer->Rings.size(), listed);
        // Counts the rings in the scene, which may be more than the placer lists. Mode 4 finds
        // none, so the rings of the earlier rounds are gone by then.
        EXPECT_EQ(Scene::FindAll<CoreRing>().size(), all);
    }
}

TEST_F(PickupsTest, AGemGoesToTheFirstCarAndCountsOnlyForThePlayer) {
    const Ref<Car> own = MakeCar(0, kFarAway);
    const Ref<Car> rival = MakeCar(1, -kFarAway);
    const Ref<CoreRing> taken = Instantiate(Templates::Load("Track/Gem"))->Get<CoreRing>();

    // The gem lies at the origin. The rival takes it and leaves before the player's car comes to
    // the same spot, whose negative CollectedGem shows that it got nothing.
    Visit(rival, {});
    Visit(rival, -kFarAway);
    Visit(own, {});
    EXPECT_TRUE(taken->Collected);
    EXPECT_LT(own->CollectedGem, 0);
    RunSeconds(1);
    EXPECT_FALSE(taken->GetNode().IsActive());

    player->RaceCollection->Magnet = true;
    const Ref<Node> pulled = Instantiate(Templates::Load("Track/Gem"));
    pulled->SetPosition({10, 0, 0});
    RunFrames();
    // The player's car still stands at the origin, so the gem moves towards it from x = 10 by one
    // frame's share of 15.36 metres per second.
    EXPECT_NEAR(pulled->Position().x, 10 - 15.36f * kFrameSeconds, 1e-3f);
    RunSeconds(1);
    EXPECT_GT(own->CollectedGem, 0);
}

TEST_F(PickupsTest, ABonusSpinsUntilPlacedThenCreepsAndBoostsThePlayer) {
    const Ref<Car> car = MakeCar(0, kFarAway);
    car->settings.DriftBoostTime = 0.5f;
    const Ref<CoreBonus> bonus = Instantiate(Templates::Load("Track/Bonus"))->Get<CoreBonus>();
    RunFrames(5);
    EXPECT_EQ(bonus->GetNode().Position(), Vec3(0));

    const Ref<Track> track = MakeStraight(1000);
    track->GenerateSimple();
    bonus->Place(track, 0.1f);
    RunSeconds(1);
    // Placed at a tenth of 1000 metres, the bonus has crept from 100 to 102 after one second.
    EXPECT_TRUE(Near(bonus->GetNode().Position(), {0, 0, 102}, 0.1f));

    Visit(car, {0, 0, 102});
    EXPECT_EQ(car->driftEndBoostTimer, 0.5f);
    RunSeconds(1);
    EXPECT_FALSE(bonus->GetNode().IsActive());
}

TEST_F(PickupsTest, ABoostPatchFillsTheBoostOfACarInIt) {
    // Car 1 is the rival, so the patch is shown to work for others than the player.
    const Ref<Car> car = MakeCar(1, kFarAway);
    car->settings.DriftBoostTime = 0.5f;
    Instantiate(Templates::Load("Track/BoostPatch"));

    Visit(car, {});
    EXPECT_GT(car->driftEndBoostTimer, 0);
}

TEST_F(PickupsTest, APinScoresOnceAndNeverForTheGround) {
    const Ref<Car> car = MakeCar(0, kFarAway);
    Spawn("{layer: Ground, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}");
    Spawn("{use: race/pin, position: [0, 0.05, 0]}");
    RunSeconds(1);
    EXPECT_EQ(car->IndividualChallengeScore(), 0);

    // From 6 metres away at 20 metres per second the car reaches the pin after about 0.3 seconds.
    // The rest of the two seconds leaves room for more contacts, which must not score again.
    car->body->SetPosition({0, 0, -6});
    car->body->SetVelocity({0, 0, 20});
    RunSeconds(2);
    EXPECT_EQ(car->IndividualChallengeScore(), 1);
}

TEST_F(PickupsTest, ADonutStagePaysOnlyWhenThePlayerLightsAllItsMarkersInTime) {
    const Ref<Car> own = MakeCar(0, kFarAway);
    const Ref<Car> rival = MakeCar(1, -kFarAway);
    const Ref<DonutStage> stage = Spawn("use: race/donut_stage")->Get<DonutStage>();
    const auto circle = [&](Ref<Car> car, float secondsPerMarker) {
        for (const Ref<DonutIndicator>& marker : stage->Indicators) {
            Visit(car, marker->GetNode().Forward() * 20.0f);
            RunSeconds(secondsPerMarker);
        }
        // The car is parked again after its round, so it lights nothing while the other drives or
        // time passes.
        Visit(car, car->IsPlayer() ? kFarAway : -kFarAway);
    };

    circle(rival, 0);
    // A quarter of the time at each marker is too slow to have them lit together, so the round
    // pays nothing.
    circle(own, stage->ActivatedTime / 4);
    EXPECT_EQ(own->CollectedEventTokens, 0);

    // Runs one round more than the stage pays for: with a count of 3 there are 4 rounds and 3
    // tokens.
    for (int round = 0; round <= stage->ActivationCount; ++round) {
        RunSeconds(stage->ActivatedTime);
        circle(own, 0);
    }
    EXPECT_EQ(own->CollectedEventTokens, stage->ActivationCount);
    EXPECT_EQ(own->RequirementTime, stage->BonusTime * static_cast<float>(stage->ActivationCount));
    EXPECT_FALSE(stage->Indicators.at(0)->GetNode().IsActive());
}

TEST_F(PickupsTest, SurfacesCombineToTheLowestGripAndSlowACarToTheirShare) {
    const Ref<Car> car = MakeCar(0, {});
    const auto addSurface = [](std::string_view kind, std::string_view fields) {
        // Doubled braces come out of the format as single ones, and {0} puts the kind in twice, so
        // the area and its effect share one name.
        return Spawn(
            fmt::format("{{scale: [4000, 1, 4000], GroundArea: {{kind: {0}, mesh: box}}, "
                        "CoreTrackSFX: {{areaName: {0}, {1}}}}}",
                        kind, fields));
    };
    const Ref<Node> asphalt = Spawn("CoreTrackSFX: {IsDefault: true}");
    addSurface("Ice", "EnvGripLoss: 0.5, NoTiremarks: true");
    addSurface("Sand", "EnvGripLoss: 0.3, EnvSlowDownPercentNormalizedSpeed: 0.4, EnvSlowDownTimeToSlowdown: 0.05");

    car->body->SetVelocity({0, 0, 50});
    RunSeconds(2);
    // Ice leaves a grip of 0.5 and sand 0.7. The lower one counts, not their product of 0.35. The
    // speed falls by sand's share of 0.4, from 50 to 30.
    EXPECT_EQ(car->EnvGrip, 0.5f);
    EXPECT_NE(car->DisabledTiremarks, 0u);
    EXPECT_NEAR(car->body->Velocity().z, 30, 0.5f);

    // At x = 5000 the car is outside both areas, so grip and tyre marks return and the default
    // surface takes over.
    Visit(car, {5000, 0, 0});
    EXPECT_EQ(car->EnvGrip, 1);
    EXPECT_EQ(car->DisabledTiremarks, 0u);
    EXPECT_EQ(car->sfx, asphalt->Get<CoreTrackSFX>());
}

TEST_F(PickupsTest, ACarFlyingOverACrestIsStillOnTheGroundBelowIt) {
    Spawn("{layer: Ground, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}");
    Spawn("{scale: [200, 1, 200], GroundArea: {kind: Sand, mesh: box}, CoreTrackSFX: {areaName: Sand}}");
    const Ref<Car> car = MakeCar(0, {0, 4, 0});
    car->track = MakeStraight(100);
    car->track->Gravity = 10;

    // The road lets the car down gently, but what marks it stands on the road at once.
    car->MatchRoad();
    RunFrames(3);
    EXPECT_GT(car->GetNode().Position().y, 3);
    // The ground's upper face is at 0, half a metre above its centre at -0.5. The marker is there
    // already while the car itself is still above 3.
    EXPECT_EQ(car->AntiStutter->Position().y, 0);
    ASSERT_TRUE(car->sfx);
    EXPECT_EQ(car->sfx->areaName, "Sand");
}

}  // namespace vt
