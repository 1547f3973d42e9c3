/*
 * Checks that the livery renderer paints stickers, twins, palettes and special colours where their
 * codes say, on the flat texture, on a car and on a card, and that its textures are shared and
 * released as expected. Asking the renderer for a livery only queues a texture; frames draw the
 * queue, so tests request, run frames and then read pixels. Tests that read pixels use the fixture
 * with an offscreen window, while those about the queue and the pool do without one. Liveries are
 * built with a new ID each, because equal ones would share a texture.
 */
#include "car/Car.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/profile/Card.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryPal.h"
#include "livery/LiveryPatches.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/content/Templates.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/GameTest.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/ReadAsset.h"

namespace vt {
namespace {

using enum LiverySpecialID;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr const char* kSkin = "TRUE86_sk2";

LiveryInstance Special(LiverySpecialID id, Color color) {
    return {.ID = static_cast<uint16_t>(id), .c = color};
}

/// Which primary a lit pixel is nearest to.
char HueOf(ColorBytes pixel) {
    // Shading changes a pixel's brightness, so only the strongest channel counts. Red has to beat
    // both others; yellow, with red and green equal, gives 'g', and grey gives 'b'.
    return pixel.r > pixel.g && pixel.r > pixel.b ? 'r' : pixel.g > pixel.b ? 'g' : 'b';
}

class Liveries : public GameTest {
protected:
    std::shared_ptr<LiverySetup> Livery(std::initializer_list<LiveryInstance> layers) {
        // Init is not called, so the livery has just the listed layers, the first on top.
        const auto livery = std::make_shared<LiverySetup>(LiverySetup{.ID = ++lastId, .skin = kSkin});
        for (const LiveryInstance& layer : layers) {
            livery->layers.push_back(std::make_shared<LiveryInstance>(layer));
        }
        return livery;
    }

    /// Lists a square sticker, 128 units wide, whose left half is red and whose right half is black.
    static LiveryType& AddSticker(uint16_t id) {
        Picture picture = Picture::Filled(128, 128, kBlack.ToBytes());
        picture.Paste(Picture::Filled(64, 128, kRed.ToBytes()), 0, 0);
        const auto type = std::make_shared<LiveryType>(
            LiveryType{.ID = id, .sprite = Assets::Create<Sprite>(Assets::Create<Texture>(picture))});
        // The reference points at the listed type itself, so a test can still change its palettes
        // or flipOnMirror before the next drawing.
        return *Game::settings().LiveryConfig->LiveryCollection[0]->liveries.emplace_back(type);
    }

    LiveryRenderer& renderer = *Singleton<LiveryRenderer>::Instance();
    uint32_t lastId = 0;
};

class DrawnLiveries : public Liveries {
protected:
    /// A pixel of this picture is two position codes.
    Picture Draw(const std::shared_ptr<LiverySetup>& livery) {
        const Ref<RenderTexture> texture = renderer.GetEditorLivery(livery, false);
        // The texture has no picture until a frame has drawn it.
        RunFrames();
        return texture->Pixels();
    }

    Window window{{.kind = Window::Kind::Offscreen}};
};

}  // namespace

TEST_F(DrawnLiveries, AStickerAndItsTwinLandWhereTheirCodesSay) {
    LiveryType& type = AddSticker(900);
    // A quarter turn anticlockwise puts the red half at the bottom. The twin turns the other way, and is flipped.
    const auto livery = Livery({{.ID = 900, .p = {1500, 1400}, .r = 128, .m = true}, Special(MAINCOLOR, kBlue)});

    Picture picture = Draw(livery);
    // Code 1500 is pixel 750, and the twin lies at 2048 - 1500 = 548, pixel 274. Both centres are
    // at height 700, so 650 is in the lower half and 750 in the upper. The sticker's edge falls
    // between 95 and 112 pixels from its centre.
    for (const int x : {750, 274}) {
        EXPECT_TRUE(Shows(picture, x, 650, "#ff0000"));
        EXPECT_TRUE(Shows(picture, x, 750, "#000000"));
        EXPECT_TRUE(Shows(picture, x + 95, 750, "#000000"));
        EXPECT_TRUE(Shows(picture, x + 112, 750, "#0000ff"));
    }

    // With this set the twin is turned but no longer flipped, so its red half moves to the top,
    // while the sticker itself stays as it was.
    type.flipOnMirror = true;
    picture = Draw(livery);
    EXPECT_TRUE(Shows(picture, 750, 650, "#ff0000"));
    EXPECT_TRUE(Shows(picture, 274, 750, "#ff0000"));
}

TEST_F(DrawnLiveries, EarlierLayersCoverLaterOnesUnlessHiddenOrLeftOutBySolo) {
    const auto livery = Livery({{.ID = 1, .c = kBlack, .h = true}, {.ID = 1, .c = kRed}, {.ID = 65005, .c = kGreen}});
    EXPECT_TRUE(Shows(Draw(livery), 512, 512, "#ff0000"));

    const Ref<RenderTexture> texture = renderer.GetEditorLivery(livery, false);
    // Solo is the index of the one layer to draw, here the green one. It is read when the frame
    // draws, not when the texture is requested.
    renderer.Solo = 2;
    RunFrames();
    EXPECT_TRUE(Shows(texture->Pixels(), 512, 512, "#00ff00"));
}

// A layer drawn alone is the studio's blink: a car's or a card's texture drawn meanwhile keeps every sticker, as it is
// not drawn again when the blink ends.
TEST_F(DrawnLiveries, OnlyTheStudiosTextureLeavesLayersOutBySolo) {
    const auto livery = Livery({{.ID = 1, .c = kRed}, {.ID = 65005, .c = kGreen}});
    const Ref<RenderTexture> worn = renderer.Get3DLivery(livery, 256);
    renderer.Solo = 1;
    RunFrames();
    EXPECT_TRUE(Shows(worn->Pixels(), 128, 128, "#ff0000"));
    // The renderer's pool does not release a texture made for a car, so the test does it.
    Destroy(worn);
}

TEST_F(DrawnLiveries, SpecialColoursFillTheirPatchesAndLeaveNothingForTheNextLivery) {
    LiveryInstance hiddenRim = Special(RIMCOLOR, kBlack);
    hiddenRim.h = true;
    const Picture picture = Draw(Livery({{.ID = 1, .c = kRed, .p = {2040, 0}},
                                         Special(MAINCOLOR, kBlue),
                                         Special(SECONDARYCOLOR, kRed),
                                         Special(WINDOWCOLOR, kGreen),
                                         Special(GROUNDLIGHTCOLOR, {1, 1, 0}),
                                         hiddenRim}));
    // The sticker is centred on pixel (1020, 0) and so reaches this point, but the patch here
    // covers it and stays white.
    EXPECT_TRUE(Shows(picture, 1008, 16, "#ffffff"));
    EXPECT_TRUE(Shows(picture, 16, 16, "#ff0000"));
    EXPECT_TRUE(Shows(picture, 16, 48, "#ffff00"));
    // The window patch ends between x = 60 and 68; beyond it the main colour shows.
    EXPECT_TRUE(Shows(picture, 60, 80, "#00ff00"));
    EXPECT_TRUE(Shows(picture, 68, 80, "#0000ff"));
    // Hiding has no effect on a special colour: the rim still gets its black.
    EXPECT_TRUE(Shows(picture, 24, 120, "#000000"));

    // This livery has no special colours, so the patch that was red before must be white again.
    const Picture next = Draw(Livery({{.ID = 1, .c = kRed}}));
    EXPECT_TRUE(Shows(next, 16, 16, "#ffffff"));
    EXPECT_EQ(renderer.map.size(), 1u);
}

TEST_F(DrawnLiveries, APaletteColoursAStickersChannelsAndAnIndexPastTheEndTakesTheLast) {
    AddSticker(900).palettes = ReadAsset<LiveryPalGroup>(R"(
        palettes:
          - Defs: [{Method: MainColor}]
          - Defs: [{Method: MainColor}, {Method: MainColor}, {Method: StaticColor, Static: "#00ff00"}]
    )");
    // Index 7 falls back to the second palette. Its third rule colours the red half of the artwork
    // green, and the black half shows the main colour. The sticker's centre is pixel 750, with the
    // red half on the left; the twin's is 274, with the red half on the right, at 324.
    const Picture picture = Draw(Livery({{.ID = 900, .c = kBlue, .t = 7, .p = {1500, 1024}, .m = true}}));
    EXPECT_TRUE(Shows(picture, 700, 512, "#00ff00"));
    EXPECT_TRUE(Shows(picture, 800, 512, "#0000ff"));
    EXPECT_TRUE(Shows(picture, 324, 512, "#00ff00"));
}

TEST_F(DrawnLiveries, AStickerPlacedFromAViewOfTheEditorShowsOnThatSideOfTheCar) {
    struct View {
        LiveryVector codes;
        Vec3 eye;
        Vec3 euler;
    };
    const View views[] = {{{1024, 1126}, {0, 9, 0}, {90, 0, 0}},
                          {{635, 1024}, {9, 0.55f, 0.3f}, {0, -90, 0}},
                          {{1412, 1024}, {-9, 0.55f, 0.3f}, {0, 90, 0}},
                          {{1024, 1843}, {0.4f, 0.55f, -9}, {0, 0, 0}},
                          {{1024, 410}, {0, 0.68f, 9}, {0, 180, 0}}};
    const Ref<Camera> camera = Spawn("Camera: {orthographic: true, clear: Color, layers: Car}")->Get<Camera>();
    const Ref<Car> car = Instantiate(Templates::Load(std::string("Car/") + kSkin))->Get<Car>();
    car->Assign(std::make_shared<Card>(MetaGame::ECard::TRUE86));
    car->SetEnabled(false);

    for (const View& painted : views) {
        const auto cosmetics = std::make_shared<UserAdditionalData>(UserAdditionalData{.skin = kSkin});
        cosmetics->livery = Livery({{.ID = 1, .c = kRed, .p = painted.codes}, Special(MAINCOLOR, kGreen)});
        const Ref<RenderTexture> earlier = car->LiveryTexture;
        car->SetAdditionalData(cosmetics);
        RunFrames();
        // The car gives up its former texture when it gets new cosmetics; the Ref turns false once
        // the texture is destroyed.
        EXPECT_FALSE(earlier);

        for (const View& seen : views) {
            camera->GetNode().SetLocalPosition(seen.eye);
            camera->GetNode().SetLocalEuler(seen.euler);
            const Picture picture = Graphics::Screenshot();
            // Both loops run over the same array by reference, so equal addresses mean the same
            // view. Copies would never match, and red would be expected nowhere.
            EXPECT_EQ(HueOf(picture.At(picture.width / 2, picture.height / 2)), &seen == &painted ? 'r' : 'g')
                << "painted from view " << &painted - views << ", seen from " << &seen - views;
        }
    }
}

TEST_F(DrawnLiveries, ACardShowsTheLiveryOnlyOnALiverySkin) {
    const Ref<Image> icon =
        Spawn("{Canvas: {}, children: [{Rect: {size: [720, 450]}, Image: {}}]}")->GetInChildren<Image>();
    UserAdditionalData cosmetics{.skin = kSkin};
    cosmetics.livery = Livery({{.ID = 1, .c = kRed, .p = {635, 1124}},
                               Special(MAINCOLOR, kGreen),
                               Special(WINDOWCOLOR, kBlue),
                               Special(RIMCOLOR, kRed)});
    cosmetics.livery->skin = "";

    EXPECT_EQ(LiveryConfig::ApplyLivery(icon, 256, MetaGame::ECard::TRUE86, &cosmetics, false), kSkin);
    // ApplyLivery also writes the worn skin into the livery, which is shared, so other holders of
    // it see the change.
    EXPECT_EQ(cosmetics.livery->skin, kSkin);
    RunFrames();
    const Picture picture = Graphics::Screenshot();
    EXPECT_EQ(HueOf(picture.At(170, 490)), 'r') << "the door";
    EXPECT_EQ(HueOf(picture.At(400, 470)), 'g') << "the bonnet";
    EXPECT_EQ(HueOf(picture.At(300, 420)), 'b') << "the windscreen";

    // This skin takes no livery. The icon gets the skin's own picture and must lose the livery
    // material, which would otherwise still be painted over it.
    cosmetics.skin = "TRUE86_sk1";
    LiveryConfig::ApplyLivery(icon, 256, MetaGame::ECard::TRUE86, &cosmetics, false);
    EXPECT_EQ(icon->GetSprite()->Name(), "TRUE86_sk1");
    EXPECT_FALSE(icon->material);
}

TEST_F(Liveries, EqualRequestsShareATextureAndOneIsDrawnInEachFrame) {
    const auto livery = Livery({Special(MAINCOLOR, kRed)});
    const Ref<Material> small = renderer.GetUILivery(livery, 128);
    // Requests match by content, not by pointer, and by size class: 64 and 128 share one, 129 and
    // 256 the next, and 257 falls in a larger one.
    EXPECT_EQ(renderer.GetUILivery(std::make_shared<LiverySetup>(*livery), 64), small);
    EXPECT_NE(renderer.GetUILivery(livery, 129), small);
    EXPECT_NE(renderer.GetUILivery(livery, 257), renderer.GetUILivery(livery, 256));
    renderer.GetEditorLivery(livery, true);
    renderer.AddQueue();
    // Three icon textures and the editor's one; AddQueue does not queue the editor's texture a
    // second time.
    EXPECT_EQ(renderer.Queue.size(), 4u);

    RunFrames();
    EXPECT_EQ(renderer.Queue.size(), 3u);
    // A queued texture may be destroyed before its turn. Its entry must still leave the queue, or
    // the queue would never empty.
    Destroy(renderer.Queue.back().texture);
    RunFrames(3);
    EXPECT_TRUE(renderer.Queue.empty());
}

TEST_F(Liveries, AFullPoolReleasesWhatWasUsedLongestAgoButNotACarsTexture) {
    const auto kept = Livery({});
    const Ref<Material> keptIcon = renderer.GetUILivery(kept, 128);
    const Ref<Material> oldIcon = renderer.GetUILivery(Livery({}), 128);
    const Ref<Texture> oldTexture = oldIcon->TextureOf("_LiveryTex");
    const Ref<RenderTexture> onCar = renderer.Get3DLivery(Livery({}), 128);
    // Asking again makes this icon recently used, so the other one is now the oldest.
    renderer.GetUILivery(kept, 128);

    // With the two icons above, these make SmallSlotCount + 1, one too many, so exactly the oldest
    // has to go. The car's texture takes no slot.
    for (size_t count = 1; count < LiveryRenderer::SmallSlotCount; ++count) {
        renderer.GetUILivery(Livery({}), 128);
    }
    RunFrames();
    EXPECT_FALSE(oldIcon);
    EXPECT_FALSE(oldTexture);
    EXPECT_TRUE(keptIcon);
    EXPECT_TRUE(onCar);
}

TEST_F(Liveries, TwoCarsInOneLiveryEachOwnATexture) {
    const auto livery = Livery({});
    // Equal requests are not shared here, because each car destroys its own texture and would take
    // it from the other.
    EXPECT_NE(renderer.Get3DLivery(livery, 512), renderer.Get3DLivery(livery, 512));
}

TEST_F(Liveries, OnlyAKnownSkinsMapIsRead) {
    EXPECT_GT(renderer.GetLiveryMap(kSkin)->Width(), 2);
    // The first two names would lead to the real map if used as paths, but a name has to match a
    // livery skin exactly. Otherwise a texture 2 pixels wide is returned.
    for (const char* skin : {"./TRUE86_sk2", "../LiveryMaps/TRUE86_sk2", "TRUE86_sk1"}) {
        EXPECT_EQ(renderer.GetLiveryMap(skin)->Width(), 2) << skin;
    }
}

}  // namespace vt
