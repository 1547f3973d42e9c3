/*
 * Draws small scenes into an offscreen window and reads single pixels back to check lighting, fog,
 * grading and lens flares. The fixture builds a road with a day and a night lighting. A test picks
 * one with SetAlternative, changes a component or adds a node, and then takes a Shot, which lets
 * frames run before it reads the screen. Much of the light sits in state shared by the whole
 * renderer, so several tests also check that it is gone once its owner is destroyed.
 */
#include <gmock/gmock.h>

#include "platform/core/math/Rotation.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/VolumeTexture.h"
#include "rendering/SkyboxSetter.h"
#include "rendering/SpotLightHelper.h"
#include "rendering/TrackLighting.h"
#include "rendering/lighting/GroundBounceLight.h"
#include "rendering/screen/ColorCorrection.h"
#include "tests/support/GameTest.h"
#include "tests/support/GraphicsTest.h"

namespace vt {
namespace {

/// A grey road from (-50, -50) to (50, 50), seen from above with one pixel to the metre.
class Lights : public GameTest {
protected:
    // The cameras' orthographic size of 50 is half the height of the view, so 100 pixels cover 100
    // metres.
    Lights() { Screen::SetSize(100, 100); }

    // The frames let a change that was just made reach the picture. Each call moves the scene on,
    // so two shots are two different moments.
    Picture Shot() {
        RunFrames(3);
        return Graphics::Screenshot();
    }

    // Rows count down from the top while z grows upwards in the picture, so z is subtracted: the
    // place (15, 10) is the pixel (65, 40). The road is grey, so one channel is enough.
    float BrightnessAt(int x, int z) { return Color::FromBytes(Shot().At(50 + x, 50 - z)).g; }

    // Members are built in the order of their declaration, so the window is there before the scene
    // is spawned and outlives the fixture's references to it.
    Window window{{.kind = Window::Kind::Offscreen}};
    // Both lightings take the same camera through the anchor, so their pictures can be compared
    // pixel by pixel. Their ground light is left out and their grading switched off, so that
    // neither tints a pixel unless a test asks for it. Night has no sun and a weak sky light,
    // which lets the light of a lamp stand out.
    const Ref<Node> scene = Spawn(R"(
        TrackLighting: {Alternatives: [Day, Night]}
        children:
          - name: Road
            rotation: [90, 0, 0]
            scale: 100
            MeshRenderer: {mesh: quad, materials: [{shader: lit, colors: {_Color: '#808080'}}]}
          - {name: Sign, MeshRenderer: {materials: [lit]}}
          - {name: Lantern, DayNightOnlyObject: {ShowOnlyDuring: Night}}
          - {name: Banner, DayNightOnlyObject: {ShowOnlyDuring: Day, CNVersion: OnlyInCN}}
          - name: Day
            use: race/lighting
            without: [GroundLight]
            ColorCorrection: {enabled: false}
            children:
              - &above {name: Camera, position: [0, 30, 0], rotation: [90, 0, 0],
                        Camera: {orthographic: true, orthographicSize: 50}}
          - name: Night
            use: race/lighting
            with: {night: true, sunIntensity: 0, skyLight: '#333333', switches: [[Sign, lit, unlit]]}
            without: [GroundLight]
            ColorCorrection: {enabled: false}
            children: [*above]
    )");
    const Ref<TrackLighting> lighting = scene->Get<TrackLighting>();
    // The order follows the Alternatives list of the scene: Day, then Night.
    const Ref<SkyboxSetter> day = lighting->Alternatives[0];
    const Ref<SkyboxSetter> night = lighting->Alternatives[1];
};

}  // namespace

TEST_F(Lights, OneLightingHoldsAtATimeAndLeavesWithItsScene) {
    const Ref<MeshRenderer> sign = scene->Find("Sign")->Get<MeshRenderer>();
    // Starting from day makes the first step lead to night and the second wrap round to day.
    lighting->SetAlternative(day);
    for (const bool isNight : {true, false}) {
        lighting->NextLighting();
        RunFrames(3);
        EXPECT_EQ(SkyboxSetter::IsEnvironmentNight, isNight);
        // The list must hold a single camera, so the lighting that was left has to take its own
        // out of use.
        EXPECT_THAT(Camera::All(), testing::ElementsAre((isNight ? night : day)->MainCamera));
        EXPECT_EQ(sign->MaterialAt(), Assets::Load<Material>(isNight ? "unlit" : "lit"));
        EXPECT_EQ(scene->Find("Lantern")->IsActive(), isNight);
        // Hidden by day too, because it asks for the CN edition as well.
        EXPECT_FALSE(scene->Find("Banner")->IsActive());
    }

    // Fog belongs to the renderer and not to a node, so it would outlast the scene if nothing
    // switched it off.
    DestroyNow(scene);
    EXPECT_FALSE(Graphics::GetLighting().fog.enabled);
}

TEST_F(Lights, EitherCarsHeadLightShinesOnTheRoadAheadOnlyAtNight) {
    const Ref<SpotLightHelper> lamp = Spawn(R"(
        {position: [0, 1, 0], SpotLightHelper: {}, Light: {kind: Spot, coneAngle: 64, range: 40, intensity: 2}}
    )")
                                          ->Get<SpotLightHelper>();

    lighting->SetAlternative(day);
    // The lamp is there by day too, but the road ahead of it must be no brighter than the road
    // behind it.
    EXPECT_EQ(BrightnessAt(0, 10), BrightnessAt(0, -10));

    lighting->SetAlternative(night);
    for (const bool isPlayers : {true, false}) {
        SpotLightHelper::ResetAll();
        lamp->PlayersLight = isPlayers;
        // A place behind the lamp gives the brightness of the road without it, against which the
        // other places are measured.
        const float dark = BrightnessAt(0, -10);
        EXPECT_GT(BrightnessAt(0, 10), dark + 0.3f);
        // The point lies 15 metres aside and 10 ahead, about 56 degrees off the axis, while half
        // of the cone's 64 degrees is 32. The next point is on the axis, but at 45 metres it is
        // past the range of 40.
        EXPECT_EQ(BrightnessAt(15, 10), dark) << "beside the cone";
        EXPECT_EQ(BrightnessAt(0, 45), dark) << "beyond the range";
    }
    // The two vectors differ in their third number: one holds the range of 40 itself, the other
    // its reciprocal, 1 / 40 = 0.025.
    EXPECT_EQ(Graphics::Globals().vectors["_SpotLightConfig1"], Vec4(8, 2, 40, 0.125f));
    EXPECT_EQ(Graphics::Globals().vectors["_SpotLightConfig2"], Vec4(8, 2, 0.025f, 0.125f));

    // The light reaches the road through global shader values, which must stop counting once the
    // lamp is gone.
    Destroy(lamp);
    EXPECT_EQ(BrightnessAt(0, 10), BrightnessAt(0, -10));
}

TEST_F(Lights, MistHidesWhatLiesLow) {
    // At full strength, with the road at height 0 and the offset at 20, nothing of the road's grey
    // may be left in the pixel.
    day->heightFogStrenght = 1;
    day->heightFogOffset = 20;
    day->heightFogMaskModifier = 0;
    lighting->SetAlternative(day);
    EXPECT_TRUE(Shows(Shot(), 50, 50, "#cfe8f5"));
}

TEST_F(Lights, TheGroundThrowsItsColourBack) {
    lighting->SetAlternative(night);
    // The later colours are this one plus the share of the ground, so it has to be taken before
    // the ground exists.
    const Color before = Color::FromBytes(Shot().At(50, 50));

    // With a wrap of 3, half of the ground's light reaches a face that looks up.
    const Ref<Node> ground = Spawn(R"(
        layer: GroundBounceLight
        rotation: [90, 0, 0]
        scale: 500
        MeshCollider: {mesh: quad}
        MeshRenderer: {materials: [{shader: unlit, textures: {_MainTex: ground_light}}]}
        GroundBounceLight: {LightOverflow: 3}
    )");
    Assets::Load<Texture>("ground_light")->SetPixels(Picture::Filled(2, 2, {255, 0, 0}));
    // The red of 1 is halved by the wrap and halved again by the road's own grey of about 0.5,
    // which leaves 0.25.
    EXPECT_TRUE(Shows(Shot(), 50, 50, (before + Color{0.25f, 0, 0, 0}).ToText()));

    // The overburn halves the result once more: green comes to 1 * 0.5 * 0.5 * 0.5 = 0.125, and
    // blue, at 128 of 255, to half of that. The texture is refilled while the ground is in use, so
    // the light must follow its present pixels.
    ground->Get<GroundBounceLight>()->LightOverburn = 0.5f;
    Assets::Load<Texture>("ground_light")->SetPixels(Picture::Filled(2, 2, {0, 255, 128}));
    EXPECT_TRUE(Shows(Shot(), 50, 50, (before + Color{0, 0.125f, 0.0625f, 0}).ToText()));

    Destroy(ground);
    EXPECT_TRUE(Shows(Shot(), 50, 50, before.ToText()));
}

TEST_F(Lights, ACameraWithItsOwnLightGivesTheScenesBackEvenAfterDrawingTwice) {
    // Some fog makes the scene's light distinctive, so that a failure to put it back would show in
    // the picture.
    day->heightFogStrenght = 0.5f;
    day->heightFogOffset = 20;
    lighting->SetAlternative(day);
    const Picture before = Shot();

    const Ref<Camera> studio = Spawn(R"(
        position: [0, 30, 0]
        rotation: [90, 0, 0]
        Camera: {}
        RTLightingHelper: {}
        LightProbeTool: {SpecialCameraTarget: .}
        children: [{name: Blue, position: [0, 0, -1], LightProbeLight: {Color: '#0000ff'}}]
    )")
                                   ->Get<Camera>();
    // With a target of its own the studio camera does not draw into the window that is compared
    // below.
    studio->target = Assets::Create<RenderTexture>(8, 8);
    studio->RenderNow();
    // On the second draw the studio must not mistake its own light for the scene's and hand that
    // back.
    studio->RenderNow();

    // This is the middle of the 8 x 8 target, where the blue light has to outweigh whatever else
    // lights the road.
    const ColorBytes seen = studio->target->Pixels().At(4, 4);
    EXPECT_GT(seen.b, seen.g + 100);
    EXPECT_EQ(Shot(), before);
}

TEST_F(Lights, GradingSendsEachColourThroughTheStripExceptOnALowEndDevice) {
    const Ref<ColorCorrection> grading = day->GetNode().Get<ColorCorrection>();
    lighting->SetAlternative(day);
    // An unlit road passes its colour to the grading as it is, without any share of sun or sky.
    scene->Find("Road")->Get<MeshRenderer>()->materials = {Assets::Load<Material>("unlit")};
    Assets::Load<Material>("unlit")->colors["_Color"] = Color::FromText("#ff8020");

    // This strip moves red to green, green to blue, and blue to red.
    Picture strip = Picture::Filled(4, 2, {});
    // The strip is a cube of 2 x 2 x 2 cut into two slices side by side: red runs along a slice,
    // green down the rows, and blue from slice to slice. For i = 1 the input is pure red, and the
    // pixel (1, 0) receives green.
    for (int i = 0; i < 8; ++i) {
        const Vec3 from(i % 2, i / 4, i / 2 % 2);
        strip.Set(i % 4, i / 4, Color{from.z, from.x, from.y}.ToBytes());
    }
    grading->LookupTable = Assets::Create<Texture>(strip);
    grading->SetEnabled(true);
    // Red ff goes to green, green 80 to blue and blue 20 to red.
    EXPECT_TRUE(Shows(Shot(), 50, 50, "#20ff80"));

    Device::Current().memoryMegabytes = 512;
    // Switching it off and on makes the grading start afresh with the small memory; the road then
    // keeps its own colour.
    grading->SetEnabled(false);
    grading->SetEnabled(true);
    EXPECT_TRUE(Shows(Shot(), 50, 50, "#ff8020"));
}

TEST_F(Lights, AStripOfTheWrongShapeLeavesTheTableAsItWas) {
    // Entry 31 ends the first row of a table of size 32, so in the identity it is full red.
    // Finding it there after the next call shows that the table was not replaced.
    ColorCorrection::SetIdentityLut();
    ColorCorrection::Convert(Assets::Create<Texture>(1000, 32));
    EXPECT_EQ(ColorCorrection::converted3DLut->Texels()[31], (ColorBytes{255, 0, 0}));

    // The root of 1000 is about 31.6. Its whole part, 31, is accepted as a height, while the 32
    // above is refused.
    ColorCorrection::Convert(Assets::Create<Texture>(1000, 31));
    EXPECT_EQ(ColorCorrection::converted3DLut->Size(), 31);
}

TEST_F(Lights, AFlareGrowsWithDistanceAndFadesBehindTheCameraOrAWall) {
    lighting->SetAlternative(day);
    // The lamp is 140 metres below the camera, which stands at height 30. At that distance the
    // flare has twice its size of 3. The road between them has no collider, so it does not hide
    // the lamp.
    const Ref<Node> lamp = Spawn(R"(
        position: [0, -110, 0]
        CustomLensFlare: {Flares: [{FlareSprite: Glow, Size: 3, CounterScale: 1}]}
        children: [{name: Glow, SpriteRenderer: {sprite: effects/flare, materials: [flare]}}]
    )");
    const Ref<SpriteRenderer> glow = lamp->GetInChildren<SpriteRenderer>();
    RunSeconds(2);
    EXPECT_EQ(glow->GetNode().LocalScale(), Vec3(6));
    EXPECT_GT(BrightnessAt(0, 0), BrightnessAt(20, 20));

    // Height 60 is behind the camera, which looks down from 30. The two seconds give the flare
    // time to fade out.
    lamp->SetPosition({0, 60, 0});
    RunSeconds(2);
    EXPECT_FALSE(glow->IsEnabled());

    lamp->SetPosition({0, -110, 0});
    // The box stands at the origin, right between the camera and the lamp.
    Spawn("BoxCollider: {}");
    RunSeconds(2);
    EXPECT_FALSE(glow->IsEnabled());
}

// Whichever way the camera is turned, the sprites lie on the line from the lamp through the middle of the view, at the
// middle for a place of one normal distance; and a wall behind the camera hides nothing.
TEST_F(Lights, AFlareSpreadsFromTheLampThroughTheMiddleOfTheViewAndOnlyWhatIsInFrontHidesIt) {
    lighting->SetAlternative(day);
    // A Position is measured against the normal distance of 30: 0 is at the lamp, 30 in the middle
    // of the view, and 60 as far beyond the middle as the lamp is before it.
    const Ref<Node> lamp = Spawn(R"(
        position: [-20, 0, 10]
        CustomLensFlare:
          NormalCameraDistance: 30
          Flares: [{FlareSprite: Glow}, {FlareSprite: Middle, Position: 30}, {FlareSprite: Beyond, Position: 60}]
        children:
          - {name: Glow, SpriteRenderer: {sprite: effects/flare, materials: [flare]}}
          - {name: Middle, SpriteRenderer: {sprite: effects/flare, materials: [flare]}}
          - {name: Beyond, SpriteRenderer: {sprite: effects/flare, materials: [flare]}}
    )");
    Spawn("{position: [0, 60, 0], BoxCollider: {size: [50, 1, 50]}}");
    const Camera& camera = *day->MainCamera;
    const auto viewportOf = [&](std::string_view sprite) {
        return Vec2(camera.WorldToViewport(lamp->Find(sprite)->Position()));
    };

    for (const float yaw : {0.f, 90.f, 215.f}) {
        camera.GetNode().SetLocalRotation(FromEuler({90, yaw, 0}));
        RunSeconds(1);
        // It would be pointless to go on with a hidden flare, and a hidden one would mean that the
        // box behind the camera had counted as an obstacle.
        ASSERT_TRUE(lamp->Find("Middle")->Get<SpriteRenderer>()->IsEnabled()) << yaw;
        const Vec2 glow = viewportOf("Glow");
        EXPECT_NEAR(glm::distance(viewportOf("Middle"), Vec2(0.5f)), 0, 0.01f) << yaw;
        // Mirroring a point through the middle (0.5, 0.5) gives one minus the point. At yaw 0 the
        // lamp is seen at (0.3, 0.6), so the last sprite belongs at (0.7, 0.4).
        EXPECT_NEAR(glm::distance(viewportOf("Beyond"), Vec2(1) - glow), 0, 0.01f) << yaw;
    }
}

// The glare draws over everything, so what stands in front must hide it: here a car seen from behind either gate,
// through its arch and behind its bar. A car at speed is behind the bar for a few frames, and the glare goes as soon.
TEST_F(Lights, AGateHidesTheGlareOfACarsTailLightsBehindItsBarButNotThroughItsArch) {
    lighting->SetAlternative(night);
    const Ref<Node> props = Spawn("use: race/props");
    // With Car and Body disabled, the car stays where the test puts it.
    const Ref<Node> car = Spawn("{use: templates/Car/TRUE86, Car: {enabled: false}, Body: {enabled: false}}");
    const Ref<SpriteRenderer> glare = car->Find("Visuals/HeadLights/TailLights/Flare")->Get<SpriteRenderer>();
    Node& eye = night->MainCamera->GetNode();
    eye.SetPosition({0, 10, -3});

    struct Case {
        std::string_view gate, other;
        float carZ;
        bool shows;
    };
    // The line from the eye to the car crosses the gate's plane at a height of about 6.7 metres
    // when the car is at 6, and at about 8.7 when it is at 20. The first goes through the arch,
    // the second meets the bar.
    for (const auto [gate, other, carZ, shows] : {Case{"Start", "End", 6, true}, Case{"Start", "End", 20, false},
                                                  Case{"End", "Start", 6, true}, Case{"End", "Start", 20, false}}) {
        props->Find(gate)->SetPosition({});
        // The other gate is sent far behind the eye, so that it cannot hide the glare in place of
        // the one being tested.
        props->Find(other)->SetPosition({0, 0, -500});
        car->SetPosition({0, 0, carZ});
        eye.SetRotation(RotationFacing(car->Position() - eye.Position()));
        RunSeconds(0.25f);
        EXPECT_EQ(glare->IsEnabled(), shows) << gate << " " << carZ;
    }
}

}  // namespace vt
