/*
 * Draws small scenes and checks single pixels of the result, from depth, blending and shadows to
 * render textures, masks, sprites, lines and resources handed over to the device. The Drawing
 * fixture sets up a camera for which one world unit is one pixel, so world x and y can be read
 * directly as the coordinates given to Shows, counted from the lower left. Tests spawn squares
 * through Square, or paint over the camera's picture through Overlay, and then take a screenshot.
 * Settings and objects must be changed before the screenshot that is to show them.
 */
#include <gmock/gmock.h>

#include "platform/core/math/Rotation.h"
#include "platform/render/Screen.h"
#include "platform/render/draw/Batches.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Lighting.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/Sprite.h"
#include "platform/render/texture/VolumeTexture.h"
#include "platform/scene/content/Content.h"
#include "tests/support/GraphicsTest.h"

namespace vt {
namespace {

/// A screen of 100 x 100 pixels that shows the world from (0, 0) to (100, 100), seen from z = -50.
class Drawing : public GraphicsTest {
protected:
    Drawing() { Screen::SetSize(100, 100); }

    // The quad mesh is one unit wide, so size is the width in pixels: a square of 20 at 50 covers
    // 40 to 60. The material is pasted into the text as it is, either as a name or as a map in
    // braces.
    static Ref<MeshRenderer> Square(Vec3 center, float size, std::string_view material) {
        return Spawn(
                   fmt::format(
                       "{{position: [{}, {}, {}], scale: [{}, {}, 1], MeshRenderer: {{mesh: quad, materials: [{}]}}}}",
                       center.x, center.y, center.z, size, size, material))
            ->Get<MeshRenderer>();
    }

    // The text in more goes inside the material's braces as further entries. When it is empty a
    // comma is left at the end, which YAML allows in a map.
    static std::string Plain(std::string_view color, std::string_view more = "") {
        return fmt::format("{{shader: unlit, colors: {{_Color: '{}'}}, {}}}", color, more);
    }

    static std::string Glass(std::string_view color) {
        // Glass is drawn after the opaque squares and leaves the depth buffer alone, so it can be
        // hidden by what is in front but does not itself hide anything.
        return Plain(color, "queue: 3000, blend: Alpha, depthWrite: false");
    }

    // Half the height is 50, so the view is 100 high and, on a square screen, 100 wide.
    const Ref<Camera> camera =
        Spawn("{position: [50, 50, -50], Camera: {orthographic: true, orthographicSize: 50}}")->Get<Camera>();
};

// Paints quads on top of what the cameras drew. It registers its own address for as long as it
// lives, so it has to stay where it was made. The quads stay in batches and are handed over again
// for each frame, in the order they were painted, so later ones cover earlier ones.
struct Overlay final : Drawable {
    Overlay() { Graphics::Add(*this); }
    ~Overlay() { Graphics::Remove(*this); }

    void DrawOverlay(DrawList& list) override { list.Add(batches, {}); }
    void Paint(const BatchState& state, Box2 box, std::string_view color, Box2 uv = {}) {
        batches.AddQuad(state, box, uv, Color::FromText(color).ToBytes());
    }

    Batches batches;
};

constexpr Box2 kWholeScreen{{0, 0}, {100, 100}};

}  // namespace

TEST_F(Drawing, NearThingsHideFarOnesAndGlassBlendsFromTheBack) {
    Square({50, 50, 1}, 20, Glass("#ff000080"));
    Square({50, 50, 2}, 40, Glass("#00ff0080"));
    Square({50, 50, 3}, 60, Plain("#0000ff"));
    Square({50, 50, 4}, 80, Plain("#ffffff"));
    Square({50, 50, 5}, 100, Glass("#ffff00"));

    const Picture picture = Screenshot();
    // Green at half strength over blue gives #008080, and red at half strength over that gives
    // #804040. Blending from the front would give another colour.
    EXPECT_TRUE(Shows(picture, 50, 50, "#804040"));
    EXPECT_TRUE(Shows(picture, 35, 50, "#008080"));
    EXPECT_TRUE(Shows(picture, 25, 50, "#0000ff"));
    EXPECT_TRUE(Shows(picture, 15, 50, "#ffffff"));
    // The yellow glass is drawn after the white square but lies behind it, so the depth test
    // leaves it visible only in the outer 10 pixels.
    EXPECT_TRUE(Shows(picture, 5, 50, "#ffff00"));
}

TEST_F(Drawing, SkipsWhatIsOutOfViewOnAnotherLayerOrTurnedAway) {
    camera->layers = LayerMask::FromText("All|-UI");
    Square({500, 50, 0}, 20, "unlit");
    Square({20, 20, 0}, 20, "unlit")->GetNode().SetLayer(Layers::Named("UI"));
    Square({20, 80, 0}, 20, "unlit")->GetNode().SetEuler({0, 180, 0});
    // A negative scale on one axis reverses the winding of the triangles, so the side that is
    // culled has to be swapped as well.
    Square({80, 80, 0}, 20, "unlit")->GetNode().SetLocalScale({-20, 20, 1});

    const Picture picture = Screenshot();
    // The two calls are those of the turned square, whose faces are then culled, and of the
    // mirrored one. The square out of view and the one on the UI layer cost none.
    EXPECT_EQ(Graphics::DrawCalls(), 2);
    EXPECT_TRUE(Shows(picture, 20, 20, "#000000"));
    EXPECT_TRUE(Shows(picture, 20, 80, "#000000"));
    EXPECT_TRUE(Shows(picture, 80, 80, "#ffffff")) << "a mirrored mesh keeps its front";
}

TEST_F(Drawing, FollowsChangesToMeshesAndTextures) {
    const Ref<Texture> texture = Assets::Create<Texture>(Picture::Filled(2, 2, {255, 0, 0, 255}));
    texture->filter = Texture::Filter::Nearest;
    const Ref<MeshRenderer> square = Square({50, 50, 0}, 40, "unlit");
    // The test edits its own mesh here and its own material below, because the quad and the unlit
    // material are shared by name with other renderers.
    square->mesh = Assets::Create<Mesh>(MakePrimitive(Primitive::Quad));
    square->OwnMaterial()->textures[Material::kMainTexture] = texture;
    EXPECT_TRUE(Shows(Screenshot(), 40, 60, "#ff0000"));

    texture->Paste(0, 0, [] { return Picture::Filled(1, 1, {0, 255, 0, 255}); });
    // Doubling the corners widens the square from 30..70 to 10..90, so the pixels at 15 and 85 are
    // covered only if the edit reaches the device. The green texel at (0, 0) is the upper left
    // one.
    for (Vec3& position : square->mesh->Edit().positions) {
        position *= 2;
    }
    const Picture picture = Screenshot();
    EXPECT_TRUE(Shows(picture, 15, 85, "#00ff00"));
    EXPECT_TRUE(Shows(picture, 15, 15, "#ff0000"));

    // The expectation has to be in place before the screenshot that raises the error. A quad has
    // vertices 0 to 3, so index 4 points past the end, and the mesh is left out instead of drawn
    // in part.
    ExpectError("uses vertices that it does not have");
    square->mesh->Edit().parts[0][0] = 4;
    EXPECT_TRUE(Shows(Screenshot(), 50, 50, "#000000"));
}

// The device keeps a vertex once where faces share it with every value alike, and only there.
TEST_F(Drawing, FacesThatShareCornersKeepTheirOwnColours) {
    MeshData data{.parts = {{}}};
    const auto square = [&](float left, std::string_view color) {
        data.AddFace({{left, 20, 0}, {left, 80, 0}, {left + 20, 80, 0}, {left + 20, 20, 0}}, Color::FromText(color));
    };
    // Neighbours meet at x = 30, 50 and 70. The two reds can share their corners at 30, but at 50
    // and 70 a corner has the same position in two colours, and merging it would smear one colour
    // into the next square.
    square(10, "#ff0000");
    square(30, "#ff0000");
    square(50, "#00ff00");
    square(70, "#ff0000");
    Spawn("{MeshRenderer: {mesh: quad, materials: [unlit]}}")->Get<MeshRenderer>()->mesh =
        Assets::Create<Mesh>(std::move(data));

    const Picture picture = Screenshot();
    for (const auto [x, color] : {std::pair{20, "#ff0000"}, {40, "#ff0000"}, {60, "#00ff00"}, {80, "#ff0000"}}) {
        EXPECT_TRUE(Shows(picture, x, 50, color)) << x;
    }
    EXPECT_TRUE(Shows(picture, 50, 10, "#000000"));
}

TEST_F(Drawing, AValueComesFromTheMaterialThenTheGlobalsThenTheDefault) {
    Square({25, 50, 0}, 40, "{shader: probe/values, numbers: {_Red: 1}, keywords: [BLUE]}");
    Square({75, 50, 1}, 40, "{shader: probe/values}");
    // Neither the material nor the globals name a value yet, so this is the shader's default red
    // of about a quarter, 0x40 of 0xff.
    EXPECT_TRUE(Shows(Screenshot(), 75, 50, "#400000"));

    Graphics::Globals().numbers["_Red"] = 0.5f;
    Graphics::Globals().arrays["_Grid"].assign(216, Vec4(1));
    // The left square keeps its own _Red of 1 although the global is now 0.5. The right one has no
    // value of its own and takes the global, which gives 0x80.
    EXPECT_TRUE(Shows(Screenshot(), 25, 50, "#ffffff"));
    EXPECT_TRUE(Shows(Screenshot(), 75, 50, "#80ff00"));

    // A global keyword switches the variant for a material that does not list it.
    Graphics::Globals().SetKeyword("BLUE", true);
    EXPECT_TRUE(Shows(Screenshot(), 75, 50, "#80ffff"));
}

TEST_F(Drawing, ABrokenShaderIsReportedAndTheRestIsDrawn) {
    Square({25, 50, 0}, 40, "{shader: probe/broken}");
    Square({75, 50, 1}, 40, "unlit");
    ExpectError("shaders/probe/broken");
    EXPECT_TRUE(Shows(Screenshot(), 75, 50, "#ffffff"));

    const Ref<Shader> broken = Assets::Load<Shader>("probe/broken");
    // WarmUp compiles at once and throws to its caller, whereas the same fault met while drawing
    // is only reported.
    EXPECT_THAT([&] { broken->WarmUp({}); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(":3(")));
    // Asking for a keyword that the shader does not declare is an error of the caller, not of the
    // content.
    EXPECT_THROW(Assets::Load<Shader>("unlit")->WarmUp(std::array<std::string, 1>{"BLUE"}), std::invalid_argument);
}

TEST_F(Drawing, EveryShaderCompilesWithEachOfItsKeywordsAndWithAll) {
    for (const std::string& key : Content::Keys("shaders/")) {
        if (key.starts_with("shaders/common/") || key.starts_with("shaders/probe/")) {
            continue;
        }
        // Load takes the name without its folder, so "shaders/unlit" becomes "unlit" and deeper
        // folders are kept.
        const Ref<Shader> shader = Assets::Load<Shader>(key.substr(key.find('/') + 1));
        EXPECT_NO_THROW(shader->WarmUp({}));
        // Covers no keyword, all together and each alone. Other combinations are not compiled
        // here.
        EXPECT_NO_THROW(shader->WarmUp(shader->Keywords()));
        for (const std::string& keyword : shader->Keywords()) {
            EXPECT_NO_THROW(shader->WarmUp({&keyword, 1})) << keyword;
        }
    }
}

TEST_F(Drawing, TheSunThrowsShadowsUnlessTheQualityOrTheRendererRefuses) {
    // The sun comes from the left at 45 degrees, so the wall gets 0.707 of it, and shadows fall to the right.
    Graphics::GetLighting().ambient = AmbientProbe::FromSkyAndGround({0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f});
    Spawn("{rotation: [0, 45, 0], Light: {}}");
    const Ref<MeshRenderer> wall = Square({50, 50, 0}, 100, "lit");
    // The blind covers -15 to -5, left of the view, and hangs 40 in front of the wall. At 45
    // degrees its shadow moves 40 to the right and covers 25 to 35.
    const Ref<MeshRenderer> blind = Square({-10, 50, -40}, 10, "lit");

    // Ambient 0.2 plus 0.707 from the sun is 0.907, or 231 of 255, which is 0xe7. In the shadow
    // only the 0.2 remains, 51 or 0x33.
    EXPECT_TRUE(Shows(Screenshot(), 70, 50, "#e7e7e7"));
    EXPECT_TRUE(Shows(Screenshot(), 30, 50, "#333333")) << "a caster out of view still casts";

    // Each permission is given back before the next is taken away, so each has to stop the shadow
    // on its own.
    for (bool* permission : {&Graphics::GetQuality().shadows, &wall->receiveShadows}) {
        *permission = false;
        EXPECT_TRUE(Shows(Screenshot(), 30, 50, "#e7e7e7"));
        *permission = true;
    }
    blind->castShadows = CastShadows::Off;
    EXPECT_TRUE(Shows(Screenshot(), 30, 50, "#e7e7e7"));
}

TEST_F(Drawing, ManyCastersOfOneMeshThrowEachItsOwnShadowMirroredOrNot) {
    // As above: three rows of eight blinds out of view on the left, each throwing a square on the wall 40 to its
    // right. More than a call can take share the mesh, and one of them is mirrored.
    Graphics::GetLighting().ambient = AmbientProbe::FromSkyAndGround({0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f});
    Spawn("{rotation: [0, 45, 0], Light: {}}");
    Square({50, 50, 0}, 100, "lit");
    for (const int y : {20, 50, 80}) {
        // Runs over -38, -33 and so on to -3. The blinds are 3 wide and 5 apart, so their shadows
        // are separated by lit gaps of 2.
        for (int x = -38; x < 0; x += 5) {
            // The mirrored blind sits in the middle of the middle row, and its shadow is expected
            // at x = 17.
            const float side = x == -23 && y == 50 ? -3 : 3;
            Spawn(fmt::format(
                "{{position: [{}, {}, -40], scale: [{}, 3, 1], MeshRenderer: {{mesh: quad, materials: [lit]}}}}", x, y,
                side));
        }
    }

    // The second picture is taken with nothing moved, so shadows kept from the first frame would
    // have to be just as complete.
    for (const char* frame : {"first", "standing"}) {
        const Picture picture = Screenshot();
        for (const int y : {20, 50, 80}) {
            for (int x = 2; x < 40; x += 5) {
                EXPECT_TRUE(Shows(picture, x, y, "#333333")) << frame << " frame, at " << x << ", " << y;
                // The shadow round 2 ends at 3.5 and the next begins at 5.5, so two pixels to the
                // right the wall is lit.
                EXPECT_TRUE(Shows(picture, x + 2, y, "#e7e7e7")) << frame << " frame, right of " << x << ", " << y;
            }
        }
    }
}

TEST_F(Drawing, AShadowMeshThrowsTheShadowInTheMeshsPlace) {
    // As above; the blind's shadow lies from 25 to 35, and that of its left half from 25 to 30.
    Graphics::GetLighting().ambient = AmbientProbe::FromSkyAndGround({0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f});
    Spawn("{rotation: [0, 45, 0], Light: {}}");
    Square({50, 50, 0}, 100, "lit");
    const Ref<MeshRenderer> blind = Square({-10, 50, -40}, 10, "lit");
    MeshData leftHalf;
    // The corners are in the blind's own space, where it reaches from -0.5 to 0.5. The renderer's
    // scale of 10 and its position apply to the shadow mesh too.
    leftHalf.AddFace({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}});
    blind->shadowMesh = Assets::Create<Mesh>(leftHalf);

    const Picture picture = Screenshot();
    EXPECT_TRUE(Shows(picture, 27, 50, "#333333"));
    EXPECT_TRUE(Shows(picture, 33, 50, "#e7e7e7"));
}

TEST_F(Drawing, AShadowFollowsItsCasterWhetherItStandsOrMoves) {
    // As above: the blind's shadow falls on the wall 40 to the right of the blind.
    Graphics::GetLighting().ambient = AmbientProbe::FromSkyAndGround({0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f});
    Spawn("{rotation: [0, 45, 0], Light: {}}");
    Square({50, 50, 0}, 100, "lit");
    const Ref<MeshRenderer> blind = Square({-10, 50, -40}, 10, "lit");
    // Looks for light 10 to either side as well, so a shadow that has spread over the wall does
    // not pass for the right one.
    const auto shadowAt = [&](int x) {
        const Picture picture = Screenshot();
        return Shows(picture, x, 50, "#333333") && Shows(picture, x - 10, 50, "#e7e7e7") &&
               Shows(picture, x + 10, 50, "#e7e7e7");
    };

    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(shadowAt(30)) << "standing, frame " << frame;
    }
    // The blind jumps, creeps and then rests, which covers the change from standing to moving and
    // back. It is now in view itself, at 9 to 19 when it stands at 14, clear of the pixels that
    // are looked at.
    for (const int x : {10, 12, 14, 14, 14, 14}) {
        blind->GetNode().SetPosition({x, 50, -40});
        EXPECT_TRUE(shadowAt(x + 40)) << "with the blind at " << x;
    }
    // By now the blind has stood still for several frames, so a shadow kept for standing casters
    // must be dropped when one of them is switched off.
    blind->SetEnabled(false);
    EXPECT_TRUE(Shows(Screenshot(), 54, 50, "#e7e7e7"));
}

TEST_F(Drawing, FogGrowsEvenlyAndMeetsTheSky) {
    Graphics::GetLighting().sky = Assets::Load<Material>("sky");
    Graphics::GetLighting().fog = {.enabled = true, .color = Color::FromText("#ff0000"), .start = 100, .end = 200};
    Square({20, 50, 0}, 10, "unlit");
    Square({40, 50, 100}, 10, "unlit");
    Square({60, 50, 300}, 10, "unlit");

    const Picture picture = Screenshot();
    EXPECT_TRUE(Shows(picture, 20, 50, "#ffffff"));
    // The camera stands at z = -50, so this square is 150 away, halfway between the fog's start
    // and end, and half its white has turned red. The others are at 50, before the fog, and at
    // 350, beyond it.
    EXPECT_TRUE(Shows(picture, 40, 50, "#ff8080"));
    EXPECT_TRUE(Shows(picture, 60, 50, "#ff0000"));
    // No square is here: the sky itself has to take the fog's colour, or distant things would
    // stand out against it.
    EXPECT_TRUE(Shows(picture, 80, 50, "#ff0000"));
}

TEST_F(Drawing, ADisabledCameraDrawsIntoItsTextureWhenAsked) {
    const Ref<RenderTexture> texture = Assets::Create<RenderTexture>(20, 20);
    camera->SetEnabled(false);
    camera->target = texture;
    camera->background = kTransparent;
    const Ref<MeshRenderer> square = Square({25, 75, 0}, 50, Plain("#00ff00"));

    int begun = 0;
    Graphics::WhenCameraBegins([&](Camera&) { ++begun; });
    camera->RenderNow();
    EXPECT_EQ(begun, 1);
    // The square goes away after the drawing, so the texture has to show what RenderNow drew and
    // not the scene as it is now.
    square->SetEnabled(false);
    // The texture is 20 pixels wide for 100 units, so the square at 0..50 and 50..100 fills its
    // upper left quarter.
    EXPECT_TRUE(Shows(texture->Pixels(), 5, 15, "#00ff00"));
    EXPECT_TRUE(Shows(texture->Pixels(), 5, 5, "#00000000"));

    Overlay overlay;
    overlay.Paint({.texture = texture}, kWholeScreen, "#ffffff", {{0, 0}, {1, 1}});
    // The camera is still disabled, so the green can only come from the texture. Finding it at the
    // upper left also shows that the texture is not upside down.
    EXPECT_TRUE(Shows(Screenshot(), 25, 75, "#00ff00"));
}

TEST_F(Drawing, AMultisampledTextureBlendsTheEdgesOfWhatIsDrawnIntoItBeforeItIsReadOrShown) {
    const Ref<MeshRenderer> square = Square({50, 50, 0}, 60, Plain("#ffffff"));
    square->GetNode().SetLocalRotation(FromEuler({0, 0, 30}));
    camera->target = Assets::Create<RenderTexture>(20, 20);
    // Counts pixels that are neither black nor white. The scene has no other colours, so each one
    // is an edge that was blended.
    const auto edgePixels = [](const Picture& picture) {
        int blended = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                blended += picture.At(x, y).r > 0 && picture.At(x, y).r < UINT8_MAX;
            }
        }
        return blended;
    };

    camera->RenderNow();
    EXPECT_EQ(edgePixels(camera->target->Pixels()), 0);
    camera->target->antiAliasing = 4;
    camera->RenderNow();
    EXPECT_GT(edgePixels(camera->target->Pixels()), 10) << "the square's four edges cross the picture at a slant";
    EXPECT_TRUE(Shows(camera->target->Pixels(), 10, 10, "#ffffff"));

    // Drawn again, it reaches the screen without a read in between.
    square->materials[0]->colors[Material::kMainColor] = Color::FromText("#00ff00");
    // The number of samples changes together with the colour, so the texture has to be set up
    // afresh before the overlay shows it.
    camera->target->antiAliasing = 2;
    Overlay overlay;
    overlay.Paint({.texture = camera->target}, kWholeScreen, "#ffffff", {{0, 0}, {1, 1}});
    EXPECT_TRUE(Shows(Screenshot(), 50, 50, "#00ff00"));
}

TEST_F(Drawing, AMultisampledTextureLeftUndrawnKeepsItsPictureAndBlendsAgainWhenDrawnAgain) {
    const Ref<MeshRenderer> square = Square({50, 50, 0}, 60, Plain("#ffffff"));
    square->GetNode().SetLocalRotation(FromEuler({0, 0, 30}));
    camera->target = Assets::Create<RenderTexture>(20, 20);
    camera->target->antiAliasing = 4;
    camera->RenderNow();
    // From here on the camera draws only when asked, and the overlay keeps using the texture
    // without changing it.
    camera->SetEnabled(false);
    Overlay overlay;
    overlay.Paint({.texture = camera->target}, kWholeScreen, "#ffffff", {{0, 0}, {1, 1}});

    // Long enough for its samples to be let go.
    RunFrames(150);
    EXPECT_TRUE(Shows(Screenshot(), 50, 50, "#ffffff"));
    EXPECT_TRUE(Shows(Screenshot(), 2, 2, "#000000"));

    square->materials[0]->colors[Material::kMainColor] = Color::FromText("#00ff00");
    // The camera is still disabled, so this is the one new drawing, and it must have several
    // samples per pixel again for its edges to blend.
    camera->RenderNow();
    const Picture& drawn = camera->target->Pixels();
    EXPECT_TRUE(Shows(drawn, 10, 10, "#00ff00"));
    int blended = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            blended += drawn.At(x, y).g > 0 && drawn.At(x, y).g < UINT8_MAX;
        }
    }
    EXPECT_GT(blended, 10) << "the square's edges are blended as before";
}

TEST_F(Drawing, UnwatchedFramesDrawOnlyTheFirstOfATextureCamera) {
    const Ref<MeshRenderer> square = Square({50, 50, 0}, 100, Plain("#00ff00"));
    RunFrames();
    // RunFrames, unlike Screenshot, does not ask for a picture, so the camera that draws to the
    // screen is skipped.
    EXPECT_EQ(Graphics::DrawCalls(), 0);

    camera->target = Assets::Create<RenderTexture>(4, 4);
    RunFrames();
    // A texture's first picture is drawn even so. The next run draws nothing, although the colour
    // has changed.
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    square->materials[0]->colors[Material::kMainColor] = kWhite;
    RunFrames();
    EXPECT_EQ(Graphics::DrawCalls(), 0);
    // The last frames made no draw call, so the white has to be drawn when the pixels are asked
    // for.
    EXPECT_TRUE(Shows(camera->target->Pixels(), 1, 1, "#ffffff"));
}

TEST_F(Drawing, RenderScaleAndEffectsTouchTheCameraButNotTheOverlay) {
    Square({25, 75, 0}, 50, Plain("#ff0000"));
    Overlay overlay;
    overlay.Paint({}, {{81, 0}, {82, 100}}, "#ff0000");

    Graphics::GetQuality().renderScale = 0.5f;
    Picture picture = Screenshot();
    EXPECT_TRUE(Shows(picture, 25, 75, "#ff0000"));
    // At half scale a camera pixel covers two of the screen's. Pixel 50 has its centre at 50.5,
    // between the last red one, centred at 49, and the first black one at 51. It takes a quarter
    // of the red, 0x40.
    EXPECT_TRUE(Shows(picture, 50, 75, "#400000")) << "the camera's edge is blurred";
    // The stripe is one pixel wide, and any scaling would spread it into pixel 82.
    EXPECT_TRUE(Shows(picture, 81, 75, "#ff0000"));
    EXPECT_TRUE(Shows(picture, 82, 75, "#000000"));

    std::vector<ColorBytes> redToGreen(8, {0, 0, 255, 255});
    // The table has two steps per channel and red counts up first, so entry 1 is pure red and
    // becomes green. Everything else, black included, becomes blue.
    redToGreen[1] = {0, 255, 0, 255};
    camera->effect = Assets::Create<Material>(Assets::Load<Shader>("probe/grade"));
    camera->effect->volumes["_Table"] = Assets::Create<VolumeTexture>(2, redToGreen);
    picture = Screenshot();
    EXPECT_TRUE(Shows(picture, 25, 75, "#00ff00"));
    EXPECT_TRUE(Shows(picture, 25, 25, "#0000ff"));
    EXPECT_TRUE(Shows(picture, 81, 75, "#ff0000"));
}

TEST_F(Drawing, ALaterCameraDrawsOverAnEarlierOne) {
    camera->background = Color::FromText("#0000ff");
    Square({50, 50, -10}, 40, Plain("#ff0000"));
    // Seen from the second camera, which stands at x = y = 0, this square is in the middle of the
    // screen.
    Square({0, 0, 5000}, 20, Plain("#00ff00"));
    // The green square is 900 from this camera and the red one only 40 from the first, so green
    // would lose the depth test if the depth were not cleared. The colours stay, which leaves red
    // and blue visible around it.
    Spawn("{position: [0, 0, 4100], Camera: {orthographic: true, orthographicSize: 50, clear: Depth, order: 1}}");

    const Picture picture = Screenshot();
    EXPECT_TRUE(Shows(picture, 50, 50, "#00ff00"));
    EXPECT_TRUE(Shows(picture, 35, 50, "#ff0000"));
    EXPECT_TRUE(Shows(picture, 5, 50, "#0000ff"));
}

TEST_F(Drawing, BatchesKeepWithinTheirClipAndTheirMasks) {
    const Box2 outer{{0, 0}, {60, 50}};
    const Box2 inner{{40, 0}, {100, 50}};
    Overlay overlay;
    // A push carries the depth before it and a pop the depth after it. What is painted between
    // them names the number of masks it has to lie within. The white of a mask's own quad does not
    // show.
    overlay.Paint({.maskStep = MaskStep::Push}, outer, "#ffffff");
    overlay.Paint({.maskStep = MaskStep::Push, .maskDepth = 1}, inner, "#ffffff");
    // Lies within both masks, so only the overlap, 40 to 60 across and 0 to 50 up, turns red.
    overlay.Paint({.maskDepth = 2}, kWholeScreen, "#ff0000");
    overlay.Paint({.maskStep = MaskStep::Pop, .maskDepth = 1}, inner, "#ffffff");
    // With the inner mask popped, only the outer one limits this strip, which therefore ends at x
    // = 60.
    overlay.Paint({.maskDepth = 1}, {{0, 0}, {100, 10}}, "#00ff00");
    overlay.Paint({.maskStep = MaskStep::Pop}, outer, "#ffffff");
    overlay.Paint({.clip = Box2{{10, 70}, {20, 80}}}, kWholeScreen, "#0000ff");
    // The corners are the wrong way round, so the clip is empty. It has to hide the whole quad, or
    // white would cover everything painted before.
    overlay.Paint({.clip = Box2{{90, 90}, {0, 0}}}, kWholeScreen, "#ffffff");

    struct Case {
        int x, y;
        const char* color;
    };
    const Picture picture = Screenshot();
    for (auto [x, y, color] : {Case{50, 25, "#f00"},
                               {30, 25, "#000"},
                               {70, 25, "#000"},
                               {50, 5, "#0f0"},
                               {70, 5, "#000"},
                               {10, 70, "#00f"},
                               {19, 79, "#00f"},
                               {20, 79, "#000"},
                               {19, 80, "#000"}}) {
        EXPECT_TRUE(Shows(picture, x, y, color));
    }
}

TEST_F(Drawing, SpritesOfManySizesShareOneCallAndStaySharp) {
    Sprite& flag = *Assets::Load<Sprite>("probe/flag");
    Overlay overlay;
    for (const float scale : {0.5f, 1.f, 2.f, 4.f}) {
        // The region depends on the scale that is asked for, yet all the sizes come from one
        // texture, which is what lets the quads share a call.
        const TextureRegion region = flag.Region(scale);
        overlay.Paint({.texture = region.texture}, {{}, flag.Size() * scale}, "#ffffff", region.uv);
    }
    overlay.Paint({.texture = Atlas::White().texture}, {{0, 50}, {100, 100}}, "#00ff00", Atlas::White().uv);

    const Picture picture = Screenshot();
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    // The largest flag is painted last and covers the others. It is 80 by 40, so its colours meet
    // at x = 40 and y = 20, and a picture enlarged from a smaller size would be blurred there.
    EXPECT_TRUE(Shows(picture, 39, 20, "#ff0000"));
    EXPECT_TRUE(Shows(picture, 40, 20, "#0000ff"));
    EXPECT_TRUE(Shows(picture, 39, 19, "#0000ff"));
    EXPECT_TRUE(Shows(picture, 0, 99, "#00ff00")) << "a stretched region takes nothing from its neighbours";
}

TEST_F(Drawing, APageOfSpritesLeftToTheDeviceKeepsEachSpriteAndCanStillBeRead) {
    Sprite& flag = *Assets::Load<Sprite>("probe/flag");
    Overlay overlay;
    const TextureRegion first = flag.Region(2);
    overlay.Paint({.texture = first.texture}, {{0, 0}, {40, 20}}, "#ffffff", first.uv);
    // Hands the page to the device with only the first size on it.
    Screenshot();

    const TextureRegion second = flag.Region(4);
    // Without the same page for both sizes the rest would not test a later paste, so the test
    // stops here.
    ASSERT_EQ(second.texture, first.texture);
    overlay.Paint({.texture = second.texture}, {{0, 50}, {80, 90}}, "#ffffff", second.uv);
    const Picture picture = Screenshot();
    EXPECT_TRUE(Shows(picture, 5, 15, "#ff0000")) << "the sprite that the device already had";
    EXPECT_TRUE(Shows(picture, 30, 5, "#0000ff"));
    EXPECT_TRUE(Shows(picture, 5, 85, "#ff0000")) << "the one pasted later";
    EXPECT_TRUE(Shows(picture, 60, 55, "#0000ff"));

    Texture& page = *first.texture;
    // Texture coordinates grow upwards, so 0.75 of the height is in the flag's upper half, where
    // its red quarter is on the left.
    const Vec2 redQuarter = first.uv.min + first.uv.Size() * Vec2(0.25f, 0.75f);
    const Vec2 blueQuarter = second.uv.min + second.uv.Size() * Vec2(0.75f, 0.25f);
    EXPECT_EQ(page.Sample(redQuarter).ToText(), Color::FromText("#ff0000").ToText());
    EXPECT_EQ(page.Sample(blueQuarter).ToText(), Color::FromText("#0000ff").ToText());
}

TEST_F(Drawing, ATextureLeftToTheDeviceTakesLaterPastesAndANewSize) {
    const Ref<Texture> texture = Assets::Create<Texture>(2, 2);
    texture->filter = Texture::Filter::Nearest;
    texture->LeaveToDevice();
    const auto paint = [](int width, int height, std::string_view color) {
        // Copies the arguments into the function that makes the picture. The colour is only a view
        // of its text, which is fine for literals, since they last as long as the program.
        return [=] { return Picture::Filled(width, height, Color::FromText(color).ToBytes()); };
    };
    texture->Paste(0, 0, paint(2, 2, "#ff0000"));
    Overlay overlay;
    overlay.Paint({.texture = texture}, kWholeScreen, "#ffffff", {{0, 0}, {1, 1}});
    EXPECT_TRUE(Shows(Screenshot(), 25, 75, "#ff0000"));

    // Replaces one texel, the upper right one. The other three are now only with the device and
    // must survive.
    texture->Paste(1, 0, paint(1, 1, "#0000ff"));
    const Picture pasted = Screenshot();
    EXPECT_TRUE(Shows(pasted, 25, 75, "#ff0000")) << "what the device had stays";
    EXPECT_TRUE(Shows(pasted, 75, 75, "#0000ff"));

    texture->Resize(4, 4);
    // Fills rows 2 and 3, the lower half. The upper half is not pasted, so any red left there
    // would come from the old size.
    texture->Paste(0, 2, paint(4, 2, "#00ff00"));
    const Picture resized = Screenshot();
    EXPECT_TRUE(Shows(resized, 25, 25, "#00ff00"));
    EXPECT_TRUE(Shows(resized, 25, 75, "#000000")) << "a new size starts clear";
    EXPECT_EQ(texture->Pixels().width, 4);
}

// A tall patch goes up in several bands, and one that hangs over the edge is cut to fit.
TEST_F(Drawing, ATextureLeftToTheDeviceTakesTallPatchesAndOnesThatHangOver) {
    const Ref<Texture> texture = Assets::Create<Texture>(2, 256);
    texture->filter = Texture::Filter::Nearest;
    texture->LeaveToDevice();
    // Covers rows 40 to 239: red down to row 139 and blue from row 140.
    texture->Paste(0, 40, [] {
        Picture halves = Picture::Filled(2, 200, Color::FromText("#ff0000").ToBytes());
        halves.Paste(Picture::Filled(2, 100, Color::FromText("#0000ff").ToBytes()), 0, 100);
        return halves;
    });
    // Only the first 16 of these 40 rows fit, since the texture ends at row 255.
    texture->Paste(0, 240, [] { return Picture::Filled(2, 40, Color::FromText("#00ff00").ToBytes()); });
    Overlay overlay;
    overlay.Paint({.texture = texture}, kWholeScreen, "#ffffff", {{0, 0}, {1, 1}});

    // The screen's heights are counted from the bottom, and the texture's rows from the top.
    const Picture picture = Screenshot();
    EXPECT_TRUE(Shows(picture, 50, 90, "#000000")) << "above the first patch";
    // A pixel of the screen is 2.56 rows high. Height 65 is row 88, 26 is row 188 and 3 is row
    // 247.
    EXPECT_TRUE(Shows(picture, 50, 65, "#ff0000"));
    EXPECT_TRUE(Shows(picture, 50, 26, "#0000ff"));
    EXPECT_TRUE(Shows(picture, 50, 3, "#00ff00"));
}

TEST_F(Drawing, AMeshLeftToTheDeviceIsDrawnAgainWithoutItsVerticesAndKeepsItsBounds) {
    const Ref<MeshRenderer> square = Square({50, 50, 0}, 20, Plain("#ff0000"));
    // Takes a copy, because handing over the quad itself would empty the mesh that other squares
    // use.
    square->mesh = Assets::Create<Mesh>(square->mesh->Data());
    square->mesh->LeaveToDevice();
    const Bounds bounds = square->mesh->LocalBounds();

    EXPECT_TRUE(Shows(Screenshot(), 50, 50, "#ff0000"));
    EXPECT_TRUE(square->mesh->Data().positions.empty());
    // The bounds have to outlast the vertices, from which they could no longer be worked out.
    EXPECT_EQ(square->mesh->LocalBounds().halfSize, bounds.halfSize);
    const Picture again = Screenshot();
    EXPECT_TRUE(Shows(again, 50, 50, "#ff0000"));
    EXPECT_TRUE(Shows(again, 50, 65, "#000000"));
}

// The device keeps colours in bytes where they fit, and in full where one is brighter than white.
TEST_F(Drawing, PreparedMeshesLeaveTheirVerticesAtOnceAndKeepColoursBrighterThanWhite) {
    std::vector<Ref<Mesh>> meshes;
    for (const auto [x, brightness] : {std::pair(25.f, 0.25f), std::pair(75.f, 2.f)}) {
        const Ref<MeshRenderer> square = Square({x, 50, 0}, 20, Plain("#808080"));
        MeshData data = square->mesh->Data();
        // The vertex colour multiplies the material's 0x80: a quarter gives 0x20, and twice gives
        // white. Cut down to 1 on the way, the second square would stay at 0x80.
        data.colors.assign(data.positions.size(), Color{brightness, brightness, brightness, 1});
        square->mesh = meshes.emplace_back(Assets::Create<Mesh>(std::move(data)));
        square->mesh->LeaveToDevice();
    }

    // Uploads the meshes without a frame, so their vertices are gone before anything has been
    // drawn.
    Graphics::Prepare(meshes);
    for (const Ref<Mesh>& mesh : meshes) {
        EXPECT_TRUE(mesh->Data().positions.empty());
    }
    const Picture picture = Screenshot();
    EXPECT_TRUE(Shows(picture, 25, 50, "#202020"));
    EXPECT_TRUE(Shows(picture, 75, 50, "#ffffff"));
}

TEST_F(Drawing, FromAfarAMeshDrawsOnlyTheFirstIndicesThatItsDetailNames) {
    MeshData data;
    const auto square = [&](float left, float bottom, size_t part) {
        data.AddFace({{left, bottom, 0}, {left, bottom + 20, 0}, {left + 20, bottom + 20, 0}, {left + 20, bottom, 0}},
                     kWhite, part);
    };
    // The order matters. A square takes 6 indices, so the first 6 of part 0 are this square and
    // the next 6 the one at 70.
    square(10, 40, 0);
    square(70, 40, 0);
    square(40, 10, 1);

    const Ref<MeshRenderer> renderer = Spawn("{MeshRenderer: {materials: [unlit, unlit]}}")->Get<MeshRenderer>();
    renderer->mesh = Assets::Create<Mesh>(std::move(data));
    // The camera stands 50 from the mesh, and 250 once the mesh has moved away.
    renderer->distantDetail = {{.beyond = 100, .partSizes = {6}}};

    for (const float z : {0.f, 200.f}) {
        renderer->GetNode().SetPosition({0, 0, z});
        const Picture picture = Screenshot();
        // Only the square at 10 is drawn at both distances. The view is orthographic, so moving
        // away changes neither size nor place, and the same pixels can be checked.
        const std::string_view farOnesColor = z == 0 ? "#ffffff" : "#000000";
        EXPECT_TRUE(Shows(picture, 20, 50, "#ffffff")) << z;
        EXPECT_TRUE(Shows(picture, 80, 50, farOnesColor)) << z;
        EXPECT_TRUE(Shows(picture, 50, 20, farOnesColor)) << "a part that the detail leaves out is not drawn, " << z;
    }
}

TEST_F(Drawing, WorldSpritesFlipAndFollowTheirSortOrderAndLinesKeepTheirWidth) {
    Spawn(R"(
children:
  - {name: Far, position: [50, 80, 9], SpriteRenderer: {sprite: probe/flag, unitsPerSceneUnit: 0.5, flipX: true, sortOrder: 1}}
  - {name: Near, position: [50, 80, 0], SpriteRenderer: {sprite: probe/flag, unitsPerSceneUnit: 0.5}}
  - {name: Line, LineRenderer: {points: [[10, 10, 0], [80, 10, 0], [80, 50, 0]], width: 10, color: '#00ff00'}}
)");

    const Picture picture = Screenshot();
    // The flag's red quarter is at the upper left, so red on the right shows the flipped one. It
    // lies behind the other, and only its higher sort order brings it to the front.
    EXPECT_TRUE(Shows(picture, 60, 85, "#ff0000"));
    EXPECT_TRUE(Shows(picture, 40, 85, "#0000ff"));
    // The line reaches 5 to each side of its points, so the outer corner at (80, 10) has to be
    // filled out to (85, 5).
    EXPECT_TRUE(Shows(picture, 84, 6, "#00ff00"));
    EXPECT_TRUE(Shows(picture, 70, 14, "#00ff00"));
    // The upper edge is at 15, which makes 14 the last green pixel and keeps the width at exactly
    // 10.
    EXPECT_TRUE(Shows(picture, 70, 15, "#000000"));
}

TEST_F(Drawing, ALoopedLineGoesBackToItsFirstPointFadingIntoItsEndColour) {
    Spawn(
        "LineRenderer: {points: [[10, 60, 0], [40, 60, 0], [40, 90, 0]], width: 6, color: '#ff0000', endColor: "
        "'#0000ff', loop: true}");

    const Picture picture = Screenshot();
    // Tells which end of the fade a pixel is nearer to. The minus sign stands for neither, as on
    // the black background.
    const auto hueAt = [&](int x, int y) {
        const ColorBytes pixel = picture.At(x, picture.height - 1 - y);
        return pixel.r > pixel.b ? 'r' : pixel.b > pixel.r ? 'b' : '-';
    };
    EXPECT_EQ(hueAt(20, 60), 'r') << "the first stretch";
    // The loop is about 102 long, 30 and 30 and 42 for the way back. This point comes after some
    // 81 of it, well into the blue, while the one before comes after 10.
    EXPECT_EQ(hueAt(25, 75), 'b') << "the stretch back to the first point";
    EXPECT_TRUE(Shows(picture, 32, 70, "#000000")) << "inside the loop";
}

}  // namespace vt
