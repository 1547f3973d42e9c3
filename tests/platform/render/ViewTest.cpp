/*
 * Checks what a camera sees and what gets drawn, mostly by arithmetic and without a window:
 * projections, culling, materials, meshes, ambient light, texture sampling and the atlas. The last
 * tests open windows, to show that content built earlier is drawn once there is a device, that the
 * screen is fitted into the window and that a missing OpenGL is reported. The tests that pick a
 * video driver do so before they construct the window.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/render/Screen.h"
#include "platform/render/draw/DrawList.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/VisibilityGroup.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/Sprite.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/Near.h"

namespace vt {

using WithoutWindow = EngineTest;

TEST_F(WithoutWindow, CameraProjectionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    Screen::SetSize(100, 200);
    const Ref<Camera> camera =
        Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], Camera: {fieldOfView: 90, orthographicSize: 20}}")
            ->Get<Camera>();
    const Vec3 point(11, 7, 0.5f);  // 10 ahead, 5 up and 2.5 to the right

    struct Case {
        bool orthographic;
        Vec2 lensShift;
        Vec3 onScreen;
    };
    // At a depth of 10, a field of view of 90 degrees reaches 10 up and, as the screen is half as
    // wide as high, 5 to the side. The point lies at 5 / 10 and 2.5 / 5, so at three quarters of
    // both sides: (75, 150). A lens shift is taken off in units of half the screen, so 0.5 lowers
    // y by 50. The orthographic size is half the height: 5 / 20 gives y = 125, and 2.5 / 10 less
    // the shift of 0.25 gives the middle, x = 50.
    for (const auto& [orthographic, lensShift, onScreen] :
         {Case{false, {0, 0}, {75, 150, 10}}, Case{false, {0, 0.5f}, {75, 100, 10}},
          Case{true, {0.25f, 0}, {50, 125, 10}}}) {
        camera->orthographic = orthographic;
        camera->lensShift = lensShift;
        EXPECT_TRUE(Near(camera->WorldToScreen(point), onScreen, 1e-3f));
        EXPECT_TRUE(Near(camera->ScreenToWorld(onScreen), point, 1e-3f));

        const Ray ray = camera->ScreenRay(onScreen);
        // Holds for both projections because the distance is measured from the ray's own origin,
        // which need not be the camera's position.
        EXPECT_TRUE(Near(ray.PointAt(glm::distance(ray.origin, point)), point, 1e-3f));

        const Vec4 clip = camera->WorldToClip() * Vec4(point, 1);
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), Vec2(onScreen)), 1e-3f);
    }
}

TEST_F(WithoutWindow, OnlyWhatLiesWhollyBeyondTheEndOfShadowsAlongTheViewIsDrawnWithoutThem) {
    // Seen from (0, 0, -10) along +x, with shadows ending 20 ahead, at x = 20.
    const Ref<Camera> camera = Spawn("{position: [0, 0, -10], rotation: [0, 90, 0], Camera: {}}")->Get<Camera>();
    DrawList list(camera.Get(), camera->WorldToClip());
    list.EndShadowsAt(20);

    struct Case {
        Bounds box;
        bool mayBeShaded;
    };
    // Boxes are given by centre and half size, so the third spans x = 19 to 31 and crosses the end
    // at 20. The fourth is over 46 away from the camera but at most 19.5 deep, which shows that
    // depth along the view decides, not distance.
    for (const auto& [box, mayBeShaded] : {
             Case{{{10, 0, -10}, {1, 1, 1}}, true}, Case{{{25, 0, -10}, {1, 1, 1}}, false},
             Case{{{25, 0, -10}, {6, 1, 1}}, true},     // reaches back over the end
             Case{{{19, 30, 20}, {0.5f, 1, 1}}, true},  // far to the side, but not as deep
             Case{{{-30, 0, -10}, {1, 1, 1}}, true},    // behind the camera
         }) {
        EXPECT_EQ(list.MayBeShaded(box), mayBeShaded) << box.center.x << ", " << box.center.y << ", " << box.center.z;
    }
}

TEST_F(WithoutWindow, AVisibilityGroupReportsEachChangeOnce) {
    const Ref<Node> node = Spawn("{Camera: {}, VisibilityGroup: {camera: .}}");
    const Ref<VisibilityGroup> group = node->Get<VisibilityGroup>();
    group->Add({{0, 0, 10}, 1});
    group->Add({{0, 0, -10}, 1});

    std::vector<std::pair<size_t, bool>> changes;
    group->onChanged.Listen(group, [&](const auto& change) { changes.emplace_back(change.index, change.isVisible); });
    // The second frame would expose a change that is reported again. The sphere behind the camera
    // yields no entry here, since spheres begin as not visible.
    RunFrames(2);
    node->SetEuler({0, 180, 0});
    RunFrames(2);
    EXPECT_EQ(changes, (decltype(changes){{0, true}, {0, false}, {1, true}}));
}

TEST_F(WithoutWindow, ARenderersOwnMaterialIsMadeOnceAndGoesWithIt) {
    const Ref<MeshRenderer> renderer = Spawn("MeshRenderer: {mesh: box, materials: [lit]}")->Get<MeshRenderer>();
    const Ref<Material> own = renderer->OwnMaterial();
    own->colors[Material::kMainColor] = kBlack;
    EXPECT_EQ(renderer->OwnMaterial(), own);
    EXPECT_EQ(renderer->MaterialAt(), own);
    // The shared material must keep its white, or painting one renderer would recolour the others
    // that use it.
    EXPECT_EQ(renderer->materials[0]->ColorOf(Material::kMainColor), kWhite);

    renderer->materials[0] = Assets::Load<Material>("unlit");
    // Assigning another material to the slot takes precedence over the renderer's own copy.
    EXPECT_EQ(renderer->MaterialAt(), renderer->materials[0]);
    DestroyNow(renderer);
    // The reference turns empty with the object, so holding one does not keep the material alive.
    EXPECT_FALSE(own);
}

TEST_F(WithoutWindow, PrimitivesFaceOutwardsAndAreOneUnitAcross) {
    for (const char* name : {"box", "sphere", "cylinder"}) {
        const Mesh& mesh = *Assets::Load<Mesh>(name);
        EXPECT_TRUE(mesh.Data().IsSound()) << name;
        EXPECT_TRUE(Near(mesh.LocalBounds().Size(), Vec3(1))) << name;
        for (size_t i = 0; i < mesh.Data().positions.size(); ++i) {
            // Faces, sides and the sphere's surface all lie 0.5 from the centre along their
            // normals, so 0.4 leaves room for rounding, while a normal that points inwards gives a
            // negative number.
            ASSERT_GT(glm::dot(mesh.Data().normals[i], mesh.Data().positions[i]), 0.4f) << name;
        }
    }
}

TEST_F(WithoutWindow, AProbeGivesAboutTheLightThatASurfaceWouldGather) {
    const Vec3 towardsLight = glm::normalize(Vec3(1, 2, 3));
    AmbientProbe probe;
    // The terms add up to 1/4 + c/2 + 5/32 * (3c² - 1) for the cosine c. Head on that is 1/4 + 1/2
    // + 5/16 = 17/16, where an exact surface would gather 1.
    probe.AddLight(towardsLight, {1, 0, 0}, 2);

    // Nine terms give 17/16 of the light head on, 3/32 at a right angle, and 1/16 from behind.
    EXPECT_NEAR(probe.LightOn(towardsLight).x, 2 * 17 / 16.f, 1e-4f);
    EXPECT_NEAR(probe.LightOn(glm::normalize(Vec3(2, -1, 0))).x, 2 * 3 / 32.f, 1e-4f);
    EXPECT_NEAR(probe.LightOn(-towardsLight).x, 2 / 16.f, 1e-4f);
}

TEST_F(WithoutWindow, TexturesAreSampledFromTheBottomLeft) {
    Picture picture = Picture::Filled(2, 2, {0, 0, 0, 255});
    // Row 0 of a picture is the top, so this marks the bottom left.
    picture.Set(0, 1, {255, 0, 0, 255});
    Texture& texture = *Assets::Create<Texture>(picture);

    EXPECT_FLOAT_EQ(texture.Sample({0, 0}).r, 1);
    // Halfway between the two texel centres of the bottom row, so red and black mix evenly.
    EXPECT_FLOAT_EQ(texture.Sample({0.5f, 0.25f}).r, 0.5f);
    texture.wrap = Texture::Wrap::Repeat;
    // Repeating turns -3 into 0, the corner where four texels meet across the edges. One of them
    // is red, hence a quarter.
    EXPECT_FLOAT_EQ(texture.Sample({-3, 0}).r, 0.25f);
}

TEST_F(WithoutWindow, TheAtlasPaintsNothingAndNeverHandsOutTheSameRoomTwice) {
    const Sprite& flag = *Assets::Load<Sprite>("probe/flag");
    EXPECT_EQ(flag.Size(), Vec2(20, 10));
    EXPECT_EQ(flag.Border(), (SpriteBorder{1, 2, 3, 4}));

    std::vector<TextureRegion> regions;
    for (int i = 0; i < 300; ++i) {
        // The factors share no divisor with 1200 and 300, so the widths all differ and each height
        // from 1 to 300 comes up once. The painter aborts the test run if it is ever called, which
        // must not happen without a window.
        const TextureRegion region = Atlas::Add(1 + i * 37 % 1200, 1 + i * 53 % 300, []() -> Picture { std::abort(); });
        ASSERT_EQ(region.uv.Intersection({{0, 0}, {1, 1}}), region.uv);
        // Equal coordinates on different textures are no clash, so the texture is compared as
        // well.
        for (const TextureRegion& earlier : regions) {
            ASSERT_FALSE(earlier.texture == region.texture && earlier.uv.Overlaps(region.uv));
        }
        regions.push_back(region);
    }
    RunFrames();
}

// Each page is a large texture on the device, so pictures of unlike heights share shelves before a page is added.
TEST_F(WithoutWindow, TheAtlasFitsTheRacePicturesOnOneSmallPage) {
    const std::vector<glm::ivec2> sizes{{3, 3},     {29, 29},   {406, 254}, {34, 34},   {83, 83},   {540, 113},
                                        {130, 130}, {204, 372}, {285, 178}, {285, 178}, {631, 236}, {255, 51},
                                        {128, 128}, {128, 128}, {128, 128}, {128, 128}, {120, 75},  {64, 32}};
    const TextureRegion first = Atlas::Add(sizes.front().x, sizes.front().y, []() -> Picture { std::abort(); });
    for (const glm::ivec2& size : sizes) {
        EXPECT_EQ(Atlas::Add(size.x, size.y, []() -> Picture { std::abort(); }).texture, first.texture)
            << size.x << " x " << size.y;
    }
    // At four bytes a pixel, 2048 * 1024 pixels are the eight megabytes.
    EXPECT_LE(first.texture->Width() * first.texture->Height(), 2048 * 1024) << "eight megabytes on the device";
}

TEST_F(WithoutWindow, AWindowOpenedLaterDrawsWhatWasBuiltBefore) {
    const Ref<Camera> camera = Spawn("{position: [0, 0, -1], Camera: {}}")->Get<Camera>();
    Spawn("MeshRenderer: {mesh: box, materials: [unlit]}");
    camera->target = Assets::Create<RenderTexture>(4, 4);
    camera->RenderNow();
    RunFrames();
    // Rendering without a device is allowed and leaves the target clear, whereas a screenshot is
    // refused.
    EXPECT_TRUE(Shows(camera->target->Pixels(), 2, 2, "#00000000"));
    EXPECT_THROW(Graphics::Screenshot(), std::logic_error);

    // The first window is gone before the second opens, so whatever was made on its device has to
    // be made again. The loop itself never calls for a render.
    for (int opening = 0; opening < 2; ++opening) {
        const Window window({.kind = Window::Kind::Offscreen});
        EXPECT_TRUE(Shows(camera->target->Pixels(), 2, 2, "#ffffff"));
    }
}

TEST_F(WithoutWindow, AVisibleWindowDrawsEveryFrameAndFitsTheScreenIntoItself) {
    const EnvironmentVariable driver("SDL_VIDEODRIVER", "offscreen");
    Window window({.width = 100, .height = 100});
    Spawn("{position: [0, 0, -2], Camera: {}}");
    Spawn("MeshRenderer: {mesh: box, materials: [unlit]}");
    RunFrames();
    window.Present();
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    // Window rows count from the top and screen rows from the bottom: 100 - 20 = 80.
    EXPECT_EQ(window.ToScreen({10, 20}), Vec2(10, 80));

    Screen::SetSize(100, 200);
    RunFrames();
    EXPECT_EQ(Graphics::DrawCalls(), 2);
    // A screen of 100 by 200 fits at half size, 50 wide, with 25 left free on either side. The
    // window's (25, 0) is thus the screen's top left corner.
    EXPECT_EQ(window.ToScreen({25, 0}), Vec2(0, 200));
}

TEST_F(WithoutWindow, OpeningOneWithNoGraphicsSaysSo) {
    const EnvironmentVariable driver("SDL_VIDEODRIVER", "dummy");
    EXPECT_THAT([] { const Window window(Window::Options{}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("OpenGL ES 3.0")));
    // A window that failed to open must not leave the graphics marked as usable.
    EXPECT_FALSE(Graphics::CanDraw());
}

}  // namespace vt
