/*
 * Starts whole races and checks what the player sees of them: the choice of lighting, the cost of
 * drawing, the trails, and what changes with quality setting and device. Settings and device are
 * changed before Load or Start, because the scene takes them up as it is built. A new start
 * replaces the scene, so results to be compared across starts are kept as plain values. Tests that
 * alter the device put it back at the end.
 */
#include "car/Car.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "rendering/BetterTrail.h"
#include "rendering/SkyboxSetter.h"
#include "rendering/TrackLighting.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/RaceTest.h"
#include "tools/playtest/Driver.h"

namespace vt {
namespace {

class RaceLook : public RaceTest {
protected:
    // Looked up afresh on each call, since every load brings its own TrackLighting; do not hold
    // the reference across a load.
    static TrackLighting& Lighting() { return *Singleton<TrackLighting>::Instance(); }
};

}  // namespace

TEST_F(RaceLook, AZoneNeverHasTheSameLightingTwiceRunning) {
    // A copy of the name is kept because the node itself goes with its scene.
    std::string last;
    for (int visit = 0; visit < 6; ++visit) {
        Load({});
        EXPECT_NE(Lighting().Current->GetNode().Name(), last);
        last = Lighting().Current->GetNode().Name();
    }
}

TEST_F(RaceLook, EachLightingIsDrawnWithinTheBudgetOfDrawCalls) {
    // The window has to exist before the race starts, so that there is something to draw into and
    // to count.
    const Window window({.kind = Window::Kind::Offscreen});
    Start();

    Driver driver;
    const auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Steering before each frame keeps the car driving along the track, so that the shots
            // show a race under way.
            driver.Steer();
            RunFrames();
        }
    };
    drive(240);

    for (size_t i = 0; i < Lighting().Alternatives.size(); ++i) {
        // The step comes first, so the lighting that the race began with is measured last.
        Lighting().NextLighting();
        drive(90);
        // The boost is still fresh when the picture is taken, so its effects count towards the
        // budget.
        Player().Boost();
        drive(25);
        SaveShot(Graphics::Screenshot(), "race_" + Lighting().Current->GetNode().Name());
        EXPECT_LE(Graphics::DrawCalls(), 150);
    }
}

TEST_F(RaceLook, ATrailLiesBehindMovingWheelsInTheColourOfTheBoostAndReusesItsPoints) {
    const Ref<Node> car = Spawn("{use: templates/Car/TRUE86, Car: {enabled: false}, Body: {enabled: false}}");
    BetterTrail& trail = *car->GetInChildren<BetterTrail>();
    // Four wheels share the 40 points, ten to each. The number is set before the trail is enabled,
    // so that the trail starts out with it.
    trail.pointCount = 40;
    trail.enabled = true;
    trail.Boosted = 1;
    RunFrames(5);

    const Mesh& mesh = *Scene::Find("BetterTrail_Trail")->Get<MeshRenderer>()->mesh;
    EXPECT_EQ(mesh.Revision(), 1) << "a car that stands still writes nothing";

    // The car bobs above the road as it goes, and the ribbons keep to the road.
    const float height = trail.GetNode().Position().y - car->Position().y;
    // The car and this node are moved apart on purpose: the car rises by 0, 0.3 or 0.6 metres,
    // while the node stays level as the road does.
    const Ref<Node> road = car->Get<Car>()->AntiStutter;
    for (int metres = 1; metres <= 25; ++metres) {
        car->SetPosition({0, 0.3f * static_cast<float>(metres % 3), metres});
        road->SetPosition({0, 0, metres});
        RunFrames();
    }

    // Of each wheel's ten points, the newest and the oldest are clear, and so are the outer edges of the rest.
    int shown = 0;
    for (size_t i = 0; i < mesh.Data().colors.size(); ++i) {
        if (mesh.Data().colors[i].a > 0) {
            ++shown;
            EXPECT_EQ(mesh.Data().colors[i].ToBytes(), trail.BoostedColor.ToBytes());
            // After 25 metres the points laid at the beginning must have been used again, so
            // nothing visible may be left near the start.
            EXPECT_GT(mesh.Data().positions[i].z, 12);
            EXPECT_FLOAT_EQ(mesh.Data().positions[i].y, height);
        }
    }
    // Four wheels with eight visible points each, and at every point the two inner ones of four
    // vertices: 64 in all.
    EXPECT_EQ(shown, 4 * 8 * 2);

    // Only segments that touch a shown point are drawn: of each wheel's nine, all but the one between its newest and
    // its oldest point, as three quads each.
    EXPECT_EQ(mesh.Data().parts[0].size(), 4 * 8 * 3 * 6);
}

TEST_F(RaceLook, TheReducedQualityDrawsSmallerAndCheaperShadowsAndNoGradingButSeesAsFar) {
    // Holds copies, since the camera that the values come from is gone after the next start.
    struct Seen {
        bool shadows;
        float renderScale;
        float shadowReach;
        bool sparesBeyondShadows;
        int shadowTexels;
        bool graded;
        float farPlane;
        float fogEnd;
    };
    const auto race = [&](bool reduced) {
        // Set ahead of Start, which builds the race with this quality.
        Game::lowImportantData->ReducedQuality = reduced;
        Start();
        RunFrames();
        const Camera& camera = *Lighting().Current->MainCamera;
        return Seen{Graphics::GetQuality().shadows,
                    Graphics::GetQuality().renderScale,
                    camera.shadowRange->to - camera.shadowRange->from,
                    camera.shadowRange->spareBeyond,
                    camera.shadowResolution,
                    static_cast<bool>(camera.effect),
                    camera.farPlane,
                    Graphics::GetLighting().fog.end};
    };

    const Seen full = race(false);
    const Seen reduced = race(true);
    EXPECT_TRUE(full.shadows);
    EXPECT_EQ(full.renderScale, 1);
    EXPECT_TRUE(full.graded);
    EXPECT_TRUE(reduced.shadows) << "only a low-end device goes without";
    EXPECT_EQ(reduced.renderScale, 0.5f) << "on Android";
    // Half the reach is paired with half the texels below, so a shadow looks about as sharp as
    // before while it costs less.
    EXPECT_EQ(reduced.shadowReach * 2, full.shadowReach);
    EXPECT_TRUE(reduced.sparesBeyondShadows && !full.sparesBeyondShadows)
        << "the full quality's shadows reach nearly as far as the view, and its variants would cost memory";
    EXPECT_EQ(reduced.shadowTexels * 2, full.shadowTexels);
    EXPECT_FALSE(reduced.graded);
    EXPECT_EQ(reduced.farPlane, full.farPlane);
    EXPECT_EQ(reduced.fogEnd, full.fogEnd) << "the fog meets the sky where it does in the full quality";
}

// The car rig gives each trail 480 points, of which a low-end device keeps a quarter.
TEST_F(RaceLook, OnlyALowEndDeviceRacesWithoutShadowsAndWithShorterTrails) {
    // A copy of the whole device, put back at the end. The checks in between do not stop the test
    // when they fail, so that last line is still reached.
    const Device device = Device::Current();
    struct Case {
        int memoryMegabytes;
        bool reduced;
        bool shadows;
        int trailPoints;
    };
    // Each memory size comes with both settings: the shadows and the 480 or 120 points must follow
    // the memory and ignore the setting.
    for (const auto [memory, reduced, shadows, trailPoints] :
         {Case{4096, false, true, 480}, Case{4096, true, true, 480}, Case{1024, false, false, 120},
          Case{1024, true, false, 120}}) {
        Device::Current().memoryMegabytes = memory;
        Game::lowImportantData->ReducedQuality = reduced;
        Start();
        EXPECT_EQ(Graphics::GetQuality().shadows, shadows) << memory << " MB, reduced " << reduced;
        EXPECT_EQ(Scene::FindAll<BetterTrail>().front()->pointCount, trailPoints)
            << memory << " MB, reduced " << reduced;
    }
    Device::Current() = device;
}

// Each scene draws large Apple displays at three quarters of the size that they first had, however many came before.
TEST_F(RaceLook, AnIpadOrAnIphoneXDrawsAtThreeQuartersOfItsFirstResolution) {
    const Device device = Device::Current();
    const Vec2 size = Screen::Size();
    const Box2 safe = Screen::SafeArea();
    const float dpi = Screen::Dpi();

    struct Case {
        std::string model;
        Vec2 drawn;
    };
    // A half goes to the even neighbour: 750 x 1334 is drawn at 562 x 1000.
    const Vec2 threeQuarters(std::nearbyint(size.x * 0.75f), std::nearbyint(size.y * 0.75f));
    for (const Case& c :
         {Case{"Simulated Phone", size}, Case{"iPhone10,3", threeQuarters}, Case{"iPad8,1", threeQuarters}}) {
        Device::Current().model = c.model;
        // The second load catches a scene that scales the current size instead of the first: 562
        // would shrink again to about 421.
        for (int scene = 0; scene < 2; ++scene) {
            Load({});
            EXPECT_EQ(Screen::Size(), c.drawn) << c.model << ", scene " << scene;
        }
        // The safe area and the pixel density describe the same screen, so they must shrink by the
        // same ratio as the picture.
        EXPECT_NEAR(Screen::SafeArea().max.y, safe.max.y * c.drawn.y / size.y, 0.01f) << c.model;
        EXPECT_NEAR(Screen::Dpi(), dpi * c.drawn.x / size.x, 0.01f) << c.model;
        // Brings back the full size, so that the next model does not start from a reduced one.
        Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    Device::Current() = device;
}

}  // namespace vt
