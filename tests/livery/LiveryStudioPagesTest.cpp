#include <set>

#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryInstance.h"
#include "livery/LiveryPal.h"
#include "livery/LiverySetup.h"
#include "livery/editor/LayerItemUI.h"
#include "livery/editor/LiveryEditorButton.h"
#include "livery/editor/LiveryPalItem.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/editor/TransformControls.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/reflect/Enum.h"
#include "platform/device/Device.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Grid.h"
#include "tests/support/StudioTest.h"

namespace vt {
namespace {

constexpr uint16_t kLettered = 21;  ///< a sticker with colour schemes

class LiveryStudioPages : public StudioTest {
protected:
    static bool GridShown() { return Studio().Palettes->GetNode().IsActiveInTree(); }
};

}  // namespace

TEST_F(LiveryStudioPages, OnlyAStickerWithSchemesOpensTheirGridWhichPaintsItAndMakesWayForThePages) {
    PopupLiveryEditor& studio = Studio();
    studio.AddLayer();
    RunFrames();
    studio.OnPalette();
    EXPECT_FALSE(GridShown()) << "the first sticker is plainly tinted";

    const auto type = Game::settings().LiveryConfig->Get(kLettered);
    ASSERT_TRUE(type->palettes);
    studio.PickSticker(*type);
    studio.OnPalette();
    RunFrames();
    ASSERT_TRUE(GridShown());
    const auto& schemes = type->palettes->palettes;
    ASSERT_EQ(studio.palettes.size(), schemes.size());

    studio.palettes[2]->OnClick();
    RunFrames();
    const auto& active = studio.AssignedTo()->layers.front();
    EXPECT_EQ(active->t, 2);
    EXPECT_EQ(active->c, schemes[2]->DefaultColor);
    EXPECT_TRUE(GridShown()) << "a scheme is picked with the grid still open";

    studio.StartedSwiping();
    EXPECT_FALSE(GridShown());

    // A special colour takes no scheme, and the grid stays shut for it.
    studio.OnPalette();
    ASSERT_TRUE(GridShown());
    studio.SelectLayer(studio.AssignedTo()->layers.back(), false);
    RunSeconds(1);
    EXPECT_FALSE(GridShown());
    EXPECT_EQ(studio.HSnapSwiping->SnappedPageName(), "Colors");
}

TEST_F(LiveryStudioPages, ASpecialColoursRowShowsItsKindInWhiteAndAStickersRowItsStickerInItsColour) {
    PopupLiveryEditor& studio = Studio();
    studio.AddLayer();
    studio.AssignedTo()->layers.front()->c = {1, 0, 0, 1};
    studio.ReAssign();
    RunFrames();

    std::set<std::string> specialIcons;
    for (const Ref<LayerItemUI>& row : studio.layers) {
        if (!row->GetNode().IsActive()) {
            continue;
        }
        const LiveryInstance& layer = *row->AssignedTo();
        const Image& icon = *row->Icon;
        if (layer.isSpecial()) {
            EXPECT_EQ(icon.GetSprite()->Name(), EnumName(static_cast<LiverySpecialID>(layer.ID)));
            EXPECT_EQ(icon.GetColor(), kWhite) << "not the colour " << layer.c.r << " " << layer.c.g;
            specialIcons.insert(icon.GetSprite()->Name());
        } else {
            EXPECT_EQ(icon.GetSprite(), Game::settings().LiveryConfig->Get(layer.ID)->sprite);
            EXPECT_EQ(icon.GetColor(), layer.c);
        }
    }
    EXPECT_GE(specialIcons.size(), 2u) << "each kind has an icon of its own";
}

TEST_F(LiveryStudioPages, TheActiveRowFollowsTheColourWheelStepByStep) {
    PopupLiveryEditor& studio = Studio();
    studio.AddLayer();
    const auto& layer = studio.AssignedTo()->layers.front();
    layer->c = {1, 0, 0, 1};
    studio.ReAssign();
    RunFrames();
    const auto wheel = std::ranges::find(studio.Controls, TransformControls::Type::COLORHS,
                                         [](const Ref<TransformControls>& c) { return c->ControlType; });
    ASSERT_NE(wheel, studio.Controls.end());
    const auto row = std::ranges::find_if(studio.layers, [&](const Ref<LayerItemUI>& each) {
        return each->GetNode().IsActive() && each->IsAssigned() && each->AssignedTo() == layer;
    });
    ASSERT_NE(row, studio.layers.end());
    const Image& icon = *(*row)->Icon;
    ASSERT_EQ(icon.GetColor(), layer->c);

    // The row draws once the handle has written the layer, so that it shows what the car shows after each step.
    (*wheel)->OnStepMovement(90);
    const Color afterOneStep = layer->c;
    EXPECT_NE(afterOneStep, (Color{1, 0, 0, 1}));
    EXPECT_EQ(icon.GetColor(), afterOneStep);
    (*wheel)->OnStepMovement(90);
    EXPECT_NE(layer->c, afterOneStep);
    EXPECT_EQ(icon.GetColor(), layer->c);
}

TEST_F(LiveryStudioPages, ADebugBuildPaintsTheLiveryAgainStickerByStickerAndOthersCannot) {
    PopupLiveryEditor& studio = Studio();
    studio.AddLayer();
    studio.AddLayer();
    RunFrames();
    auto& layers = studio.AssignedTo()->layers;
    layers[0]->p = {1800, 300};
    layers[0]->r = 500;
    layers[0]->s = {40, 250};
    layers[0]->c = {0.2f, 0.4f, 1, 1};
    layers[1]->ID = 2;
    const auto original = std::make_shared<LiverySetup>(*studio.AssignedTo());
    for (auto& layer : original->layers) {
        layer = std::make_shared<LiveryInstance>(*layer);
    }

    studio.OnPlayback();
    EXPECT_FALSE(studio.PlaybackButton->GetNode().IsActive());
    EXPECT_EQ(studio.AssignedTo()->layers.size(), original->layers.size()) << "nothing happens outside debug builds";

    Device::Current().isDebugBuild = true;
    studio.ReAssign();
    EXPECT_TRUE(studio.PlaybackButton->GetNode().IsActive());
    studio.OnPlayback();
    RunFrames();
    EXPECT_LT(studio.AssignedTo()->layers.size(), original->layers.size()) << "it starts from the special colours";
    RunSeconds(12);
    EXPECT_TRUE(studio.AssignedTo()->IsSame(*original));
}

}  // namespace vt
