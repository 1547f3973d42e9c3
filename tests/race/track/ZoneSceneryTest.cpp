#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>

#include <gmock/gmock.h>

#include "game/controller/Game.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/math/Vector.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Time.h"
#include "race/track/Track.h"
#include "race/track/landscape/Landscape.h"
#include "race/track/scenery/CameraRepeated.h"
#include "race/track/scenery/LoopMovement.h"
#include "rendering/SkyboxSetter.h"
#include "rendering/TrackLighting.h"
#include "rendering/lighting/ShadowDistanceEnabler.h"
#include "rendering/scenery/Movers.h"
#include "tests/support/Near.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

using enum MetaGame::Zone;

/// The zones as a race shows them, with the scenery that lives in them.
class ZoneScenery : public RaceTest {
protected:
    static void Light(std::string_view lighting) {
        const Ref<Node> setup = Scene::Find("Lighting")->Find(lighting);
        Singleton<TrackLighting>::Instance()->SetAlternative(setup->Get<SkyboxSetter>());
    }

    static Node& World() { return *Race().CurrentTrack->landscape->GetNode().Find("World"); }

    /// How many of the landscape's renderers draw with the material.
    static int CountDrawing(std::string_view material) {
        return static_cast<int>(
            std::ranges::count_if(World().GetAllInChildren<Renderer>(Search::All), [&](const Ref<Renderer>& renderer) {
                return std::ranges::any_of(renderer->materials,
                                           [&](const Ref<Material>& each) { return each->Name() == material; });
            }));
    }

    /// Steers the player's car by touch for that long, or up to the finish.
    void DriveFor(float seconds) {
        Driver driver;
        const float until = Time::Now() + seconds;
        RunUntil(
            "the time",
            [&] {
                driver.Steer();
                return Time::Now() >= until || Player().finished > 0;
            },
            seconds + 1);
    }
};

}  // namespace

TEST_F(ZoneScenery, LightsWindowsAndLampsAtNightWhicheverIsReadyFirst) {
    Load({.zone = Zone8});

    struct Case {
        const char* lighting;
        bool laidAfter;  // the road is laid again under the lighting, as a restart does
        bool isNight;
    };
    for (const auto [lighting, laidAfter, isNight] :
         {Case{"Night", false, true}, {"Day", false, false}, {"Night", true, true}, {"Evening", true, false}}) {
        SCOPED_TRACE(fmt::format("{}, laid after: {}", lighting, laidAfter));
        Light(lighting);
        if (laidAfter) {
            Race().CurrentTrack->landscape->BuildAround(*Race().CurrentTrack);
        }
        RunFrames(3);

        EXPECT_EQ(World().Find("Night")->IsActive(), isNight);
        EXPECT_EQ(CountDrawing("scenery_window_lit") > 0, isNight);
        EXPECT_EQ(CountDrawing("scenery_window") > 0, !isNight);
    }
}

TEST_F(ZoneScenery, TurnsTheWindmillsSails) {
    Load({.zone = Zone9});
    const std::vector<Ref<WindMillController>> mills = World().GetAllInChildren<WindMillController>();
    ASSERT_GE(mills.size(), 4u);

    const Node& sails = *mills.front()->Fans.at(0);
    const Quat before = sails.LocalRotation();
    RunSeconds(0.5f);
    // 40 degrees a second, about the axis that points at the road.
    EXPECT_NEAR(Angle(before * kUp, sails.LocalRotation() * kUp), 20, 1);
    EXPECT_TRUE(Near(before * kForward, sails.LocalRotation() * kForward, 0.001f));
}

TEST_F(ZoneScenery, SailsTheBoatsRoundTheirOwnCourses) {
    Load({.zone = Zone1});
    RunFrames(1);
    const std::vector<Ref<LoopMovement>> boats = World().GetAllInChildren<LoopMovement>(Search::All);
    ASSERT_GE(boats.size(), 3u);

    std::vector<Vec3> starts;
    for (const Ref<LoopMovement>& boat : boats) {
        starts.push_back(boat->GetNode().Position());
    }
    // A course is about 120 metres, sailed round once in 28 seconds; a boat far out in the fog, beyond the diagonal of
    // the shadows' reach and its offset, waits for the car.
    RunSeconds(2);
    const Vec3 camera = Game::MainCamera()->GetNode().Position();
    size_t sailing = 0;
    for (size_t i = 0; i < boats.size(); ++i) {
        const Node& boat = boats[i]->GetNode();
        const float offset = boat.Parent()->Get<ShadowDistanceEnabler>()->ShadowDistanceOffset;
        const float distance = glm::distance(boat.Position(), camera);
        EXPECT_EQ(boat.IsActive(), distance < std::hypot(Graphics::GetQuality().shadowDistance, offset)) << distance;
        if (boat.IsActive()) {
            ++sailing;
            EXPECT_NEAR(glm::distance(boat.Position(), starts[i]), 8.5f, 1.5f);
            EXPECT_LT(glm::distance(boat.Position(), boat.Parent()->Position()), 30);
        } else {
            EXPECT_EQ(boat.Position(), starts[i]);
        }
    }
    EXPECT_GE(sailing, 1u);
    EXPECT_LT(sailing, boats.size()) << "some sail far out";
}

TEST_F(ZoneScenery, KeepsTheBackdropAlongsideTheCar) {
    Start({.zone = Zone5});
    const std::vector<Ref<CameraRepeated>> buttes = Scene::Find("Backdrop")->GetAllInChildren<CameraRepeated>();
    ASSERT_EQ(buttes.size(), 6u);

    // Six buttes 125 metres apart leap 750 metres: whichever dropped behind has leapt on ahead, and none has leapt on
    // again before it was seen.
    RunFrames(2);
    const float startZ = Player().GetNode().Position().z;
    DriveFor(20);
    const float carZ = Player().GetNode().Position().z;
    ASSERT_GT(carZ, startZ + 400);
    for (const Ref<CameraRepeated>& butte : buttes) {
        EXPECT_GT(butte->GetNode().Position().z, carZ - 250) << butte->GetNode().Name();
        EXPECT_LT(butte->GetNode().Position().z, carZ + 1750) << butte->GetNode().Name();
    }
}

TEST_F(ZoneScenery, MovesTheBalloonOnAheadOfTheCar) {
    Start({.zone = Zone9});
    const Ref<Node> balloon = Scene::Find("Balloons")->Find("Balloon");

    // Its places are 600 metres apart, and it is never left that far behind.
    std::set<float> places;
    for (int second = 0; second < 40; ++second) {
        DriveFor(1);
        places.insert(balloon->Position().z);
        EXPECT_GT(balloon->Position().z, Player().GetNode().Position().z - 400);
    }
    EXPECT_GE(places.size(), 2u);
    EXPECT_THAT(places, testing::IsSubsetOf({300.0f, 900.0f, 1500.0f, 2100.0f}));
}

TEST_F(ZoneScenery, SoundsTheSurroundingsOfTheTimeOfDay) {
    Load({.zone = Zone1});
    for (const bool isNight : {false, true}) {
        SCOPED_TRACE(isNight ? "night" : "day");
        Light(isNight ? "Night" : "Day");
        RunSeconds(14);

        const Ref<Node> ambience = Scene::Find("Ambience");
        EXPECT_TRUE(ambience->Find("Surf")->Get<SoundSource>()->IsPlaying());
        EXPECT_EQ(ambience->Find("Crickets")->IsActive(), isNight);
        EXPECT_EQ(ambience->Find("Gulls")->IsActive(), !isNight);
        if (!isNight) {
            EXPECT_THAT(Audio::RecentlyPlayed(), testing::Contains("Gulls"));
        }
    }
}

}  // namespace vt
