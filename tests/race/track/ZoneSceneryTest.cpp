#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "events/SpeedHunterData.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/math/Bounds.h"
#include "platform/core/math/Vector.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Time.h"
#include "race/screens/CoreDrivingUI.h"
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
#include "tools/playtest/Sight.h"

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

// The balloon hangs low beside the road, for the race's camera looks down on the car from below the horizon: each road
// has one, which comes down ahead of the car again once it has been passed.
TEST_F(ZoneScenery, KeepsTheBalloonInSightAheadOfTheCarOnEitherRoad) {
    player->CloudKitID = "me";
    const auto room = std::make_shared<SpeedHunterBaseData>();
    room->ID = "room";
    player->SpeedHunters = {room};

    std::set<std::string> roads;
    for (const int32_t seed : {1, 2}) {
        LoadingUI::TrackGenerationSeed = seed;
        Start({.mode = GameMode::VSCHALLENGE, .zone = Zone9});
        const std::string road = Race().CurrentTrack->GetNode().Name();
        SCOPED_TRACE(road);
        roads.insert(road);
        const Ref<Node> balloons = Scene::Find("Balloons");
        for (const Node* group : balloons->Children()) {
            EXPECT_EQ(group->IsActive(), group->Name() == road) << group->Name();
        }

        const Node& balloon = *balloons->Find(road)->Find("Balloon");
        const Node& bar = *Singleton<CoreDrivingUI>::Instance()->GetNode().Find("Race/Progress");
        const Bounds shape = balloon.Get<MeshRenderer>()->mesh->Data().Measure();
        // In the view, beyond the car and short of the far plane, with all of it below the bar.
        const auto inSight = [&] {
            const Camera& camera = *Game::MainCamera();
            const Vec3 middle = camera.WorldToScreen(balloon.Position() + shape.center);
            const Vec3 top = camera.WorldToScreen(balloon.Position() + shape.center + Vec3(0, shape.halfSize.y, 0));
            const float car = camera.WorldToScreen(Player().GetNode().Position()).z;
            return middle.x > 0 && middle.x < camera.PixelSize().x && middle.z > car && middle.z < camera.farPlane &&
                   top.y < VisiblePart(bar).min.y;
        };
        int frames = 0;
        int seen = 0;
        Driver driver;
        RunUntil(
            "the finish",
            [&] {
                driver.Steer();
                ++frames;
                seen += inSight() ? 1 : 0;
                return Player().finished > 0;
            },
            120);
        EXPECT_GT(seen, frames / 2) << seen << " of " << frames << " frames";
    }
    EXPECT_EQ(roads, (std::set<std::string>{"East", "West"}));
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
