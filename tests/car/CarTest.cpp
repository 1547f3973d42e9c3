/*
 * Drives a car through simulated physics on a bare test road and checks its speed, slides, boosts,
 * wall contacts, gears and smoke. The fixture builds the road, loads the car and marks it as
 * started, so a test begins with the car free to drive. A test then sets a heading or a field on
 * the car, lets time run and reads the car's state back. Time adds up within a test, so later
 * checks depend on the seconds run before them.
 */
#include <set>
#include <string>

#include "car/Car.h"
#include "car/presentation/CarAudio.h"
#include "game/profile/Card.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/Body.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "platform/scene/content/Templates.h"
#include "race/track/TireSmoke.h"
#include "race/track/Track.h"
#include "tests/support/GameTest.h"

namespace vt {

/// The player's car alone on a wide, straight road along +z, steered by its ControlAngle.
class Driving : public GameTest {
protected:
    Driving() {
        const Ref<Track> track = Spawn(R"(
            children:
              - name: Road
                Track: {}
                children:
                  - {TrackWaypoint: {}, position: [0, 0, -100]}
                  - {TrackWaypoint: {}, position: [0, 0, 1000]}
                  - {TrackWaypoint: {}, position: [0, 0, 2000]}
                  - {TrackWaypoint: {}, position: [0, 0, 3000]}
              - {layer: Ground, BoxCollider: {size: [4000, 2, 8000], center: [0, -1, 0]}}
        )")
                                     ->GetInChildren<Track>();
        track->LoadWaypoints();
        track->GenerateSimple();

        car = Instantiate(Templates::Load("Car/TRUE86"))->Get<Car>();
        car->track = track;
        car->Init(0);
        car->Assign(std::make_shared<Card>(MetaGame::ECard::TRUE86));
        // A boost raises the top speed for a while, which would upset the checks against the plain
        // MaxSpeed.
        car->settings.HasStartBoost = car->settings.HasDragBoost = car->settings.HasDriftBoost = false;
        car->started = true;
    }

    float Speed() const { return glm::length(car->Velocity()); }

    // The distance is to the wall's middle; as the wall is 2 deep, its near face is one metre
    // closer. At 400 wide it spans x from -200 to 200, so a car that has left the middle of the
    // road still meets it.
    void PutWallAhead(float metres, const std::string& tag = "Plain") {
        Spawn(fmt::format("{{layer: Side, tag: {}, position: [0, 0, {}], BoxCollider: {{size: [400, 10, 2]}}}}", tag,
                          car->GetNode().Position().z + metres));
    }

    Ref<Car> car;
};

TEST_F(Driving, GainsSpeedNoFasterThanItsAccelerationUpToItsTopSpeed) {
    RunSeconds(1);
    EXPECT_GT(Speed(), 3);
    EXPECT_LE(Speed(), car->settings.EarlyAcc + 1);

    // The engine's push of one step comes on top of the limit.
    RunSeconds(20);
    EXPECT_NEAR(Speed(), car->settings.MaxSpeed, 0.6f);
    EXPECT_NEAR(car->DistanceTraveled, car->GetNode().Position().z, 2);
    EXPECT_EQ(car->sideDrift, 0);
}

// In a slide the back wheels smoke, and so does one front wheel: the right one while the car slides to its left, as
// it does in a right-hand turn, and the left one otherwise.
TEST_F(Driving, SlidesInAHardTurnEitherWaySmokingOneFrontWheelAndGripsAgainAfterIt) {
    const auto smokingWheels = [this] {
        std::set<std::string> wheels;
        for (const Ref<TireSmoke>& emitter : car->GetNode().GetAllInChildren<TireSmoke>()) {
            const Vec3 place = emitter->GetNode().LocalPosition();
            if (emitter->particles.front()->rateScale > 0) {
                wheels.insert(fmt::format("{} {}", place.z > 0 ? "front" : "back", place.x > 0 ? "right" : "left"));
            }
        }
        return wheels;
    };
    car->SetAdditionalData(nullptr);
    RunSeconds(12);
    car->smoothedSpeed = 1;
    EXPECT_EQ(car->GetNode().GetAllInChildren<TireSmoke>().size(), 4u);

    struct Turn {
        float heading;
        bool slidesLeft;
        std::set<std::string> smoking;
    };
    // The order matters: the second turn starts from the first one's heading, so going from 70
    // back to 0 is a left-hand turn. With 0 first, the car would already head that way and not
    // slide.
    for (const auto& [heading, slidesLeft, smoking] : {Turn{70, true, {"back left", "back right", "front right"}},
                                                       Turn{0, false, {"back left", "back right", "front left"}}}) {
        car->ControlAngle = heading;
        RunSeconds(0.4f);
        EXPECT_GT(car->sideDrift, 0.25f) << heading;
        EXPECT_EQ(car->driftingLeft, slidesLeft) << heading;
        EXPECT_EQ(smokingWheels(), smoking) << heading;

        RunSeconds(3);
        EXPECT_LT(car->sideDrift, 0.02f) << heading;
        EXPECT_NEAR(YawOf(car->Velocity()), heading, 3);
        EXPECT_TRUE(smokingWheels().empty()) << heading;
    }
}

TEST_F(Driving, ABoostEasesInAndAZoneNeverShortensAnOverdrive) {
    car->settings.DriftBoostModifierMaxSpeed = 1.5f;
    // Half of the ease-in time gives half of the boost's extra: 1 + 0.5 / 2 = 1.25.
    car->driftEndBoostTimer = car->BoostEaseInTime / 2;
    EXPECT_FLOAT_EQ(car->GetBoostedMaxSpeed(), 1.25f * car->settings.MaxSpeed);

    RunSeconds(15);
    car->settings.OverdriveBoostDuration = 5;
    car->OverDriveBoost();
    // The zone's boost comes second and must leave the overdrive's 5 seconds as they are. Four
    // seconds later the boost still holds; after six it has run out and the car is back at its
    // plain top speed.
    car->BoostContinuos();
    EXPECT_EQ(car->driftEndBoostTimer, 5);
    RunSeconds(4);
    EXPECT_GT(Speed(), 1.1f * car->settings.MaxSpeed);
    RunSeconds(2);
    EXPECT_NEAR(Speed(), car->settings.MaxSpeed, 0.6f);
}

TEST_F(Driving, AWallCountsAsOneHitAndAStuckCarIsPutBackOnTheRoad) {
    RunSeconds(3);
    car->body->SetPosition({30, 0, 50});
    PutWallAhead(6);
    RunSeconds(1);
    // The run goes on to the fourth second, yet the hit is still dated about 3.2: contact after
    // the first blow does not renew the time.
    const float hitTime = car->moments.LastHitTime;
    EXPECT_NEAR(hitTime, 3.2f, 0.2f);

    RunSeconds(6);
    EXPECT_NEAR(car->GetNode().Position().x, 0, 1);
}

TEST_F(Driving, APushingWallSlowsTheCarWithoutAHit) {
    RunSeconds(10);
    // The last metre is half the wall's depth, so its near face stands 7.1 metres ahead of the
    // car's position.
    PutWallAhead(2.1f + 5 + 1, "ColliderPush");
    engine.RunFrame(Time::PhysicsStep());
    // A quarter of the wall's reach leaves 0.25 ^ 1.5 of the top speed.
    EXPECT_NEAR(Speed(), 0.125f * car->settings.MaxSpeed, 1.5f);

    RunSeconds(2);
    EXPECT_EQ(car->moments.LastHitTime, RacingState::kNeverHit);
}

TEST_F(Driving, TheEngineClimbsOneGearAtATimeAndDropsAllAtOnce) {
    const Ref<CarAudio> audio = car->Audio;
    car->SetEnabled(false);
    car->StopAllRoutines();
    std::vector<int> gears;
    // Five calls at 0.95 climb through 1, 2 and 3 to 4 and stay there, while a single call at 0.7
    // drops straight to 0.
    for (const float speed : {0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.7f}) {
        RunSeconds(0.6f);
        audio->SetEngine(speed, true);
        gears.push_back(audio->CurrentGear());
    }
    EXPECT_EQ(gears, (std::vector{1, 2, 3, 4, 4, 0}));
}

TEST_F(Driving, OnlyTheNewestSmokePreviewIsShown) {
    for (const char* smoke : {"Red", "Blue", "Gold"}) {
        car->PuffSmoke(smoke);
    }
    RunFrames(20);

    const auto emitters = car->GetNode().GetAllInChildren<TireSmoke>();
    // Two emitters are what one preview leaves on the car, so those of Red and Blue must be gone
    // by now.
    ASSERT_EQ(emitters.size(), 2u);
    EXPECT_EQ(emitters[0]->GetNode().Name(), "Gold_preview");
}

}  // namespace vt
