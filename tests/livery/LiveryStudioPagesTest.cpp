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
#include "livery/editor/LiveryItemUI.h"
#include "livery/editor/LiveryPalItem.h"
#include "livery/editor/LiverySection.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/editor/TransformControls.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/reflect/Enum.h"
#include "platform/device/Device.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollArea.h"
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

// The step buttons under the handles move, turn and size the sticker by one step a tap, each the way its arrow points.
TEST_F(LiveryStudioPages, TheStepButtonsNudgeTheStickerOneStepATap) {
    PopupLiveryEditor& studio = Studio();
    studio.AddLayer();
    RunFrames();
    studio.HSnapSwiping->ScrollTo("Transform", 0, false);
    RunSeconds(1);
    const auto& layer = studio.AssignedTo()->layers.front();
    const Ref<Node> steps = studio.GetNode().Find("Safe/Body/Pager/Pages/Transform/Handles/Steps");
    ASSERT_TRUE(steps);

    /// What a tap changes: the place in codes of the map, the turn in codes of a turn, the size in codes.
    struct Change {
        Vec2 place;
        int32_t turn;
        LiveryVector size;
    };
    const auto tap = [&](std::string_view button) {
        const LiveryInstance before = *layer;
        Tap(steps->Find(button));
        const auto turn = static_cast<int32_t>((layer->r - before.r + 512 + 256) % 512 - 256);
        return Change{{layer->p.x - before.p.x, layer->p.y - before.p.y},
                      turn,
                      {layer->s.x - before.s.x, layer->s.y - before.s.y}};
    };

    // However the car is turned, opposite arrows move the sticker opposite ways, and the two pairs cross.
    const Change up = tap("StepUp");
    const Change down = tap("StepDown");
    const Change left = tap("StepLeft");
    const Change right = tap("StepRight");
    for (const Change& move : {up, down, left, right}) {
        // One step is 0.005 units, 1.6 codes of the map, which round to one or two on each axis.
        EXPECT_GE(glm::length(move.place), 1);
        EXPECT_LE(glm::length(move.place), 3);
        EXPECT_EQ(move.turn, 0);
        EXPECT_EQ(move.size, (LiveryVector{0, 0}));
    }
    EXPECT_LT(glm::dot(up.place, down.place), 0);
    EXPECT_LT(glm::dot(left.place, right.place), 0);
    EXPECT_LT(std::abs(glm::dot(glm::normalize(up.place), glm::normalize(left.place))), 0.75f);

    // Half a degree is 0.71 codes of a turn: one code either way. A size step is 1.3 codes, on both axes while they
    // are locked together, as a new sticker's are.
    struct Case {
        const char* button;
        int32_t turn;
        int32_t size;
    };
    for (const auto& [button, turn, size] : {Case{"StepTurnRight", -1, 0}, Case{"StepTurnLeft", 1, 0},
                                             Case{"StepLarger", 0, 1}, Case{"StepSmaller", 0, -1}}) {
        const Change change = tap(button);
        EXPECT_EQ(change.turn, turn) << button;
        EXPECT_EQ(change.size, (LiveryVector{size, size})) << button;
        EXPECT_EQ(change.place, Vec2(0)) << button;
    }
}

// A multi-coloured sticker's scheme derives its other colours from the picked one, and the wheel marks where they lie.
TEST_F(LiveryStudioPages, TheWheelMarksTheColoursThatAStickersSchemeDerives) {
    PopupLiveryEditor& studio = Studio();
    studio.AddLayer();
    RunFrames();
    const auto wheel = std::ranges::find(studio.Controls, TransformControls::Type::COLORHS,
                                         [](const Ref<TransformControls>& c) { return c->ControlType; });
    ASSERT_NE(wheel, studio.Controls.end());
    const std::vector<Ref<Image>>& marks = (*wheel)->SecondaryColorPreviews;
    ASSERT_EQ(marks.size(), 3u) << "one for each colour that a scheme can derive";
    const auto shown = [&] {
        std::vector<bool> each;
        for (const Ref<Image>& mark : marks) {
            each.push_back(mark->GetNode().IsActive());
        }
        return each;
    };
    EXPECT_EQ(shown(), std::vector<bool>(3, false)) << "the first sticker is plainly tinted";

    // The artwork's first scheme darkens pure red twice, which keeps its place at the rim to the right of the centre,
    // and takes half its saturation for the highlight, (1, 0.5, 0.5), halfway there.
    const auto type = Game::settings().LiveryConfig->Get(161);
    ASSERT_TRUE(type && type->palettes);
    studio.PickSticker(*type);
    const auto& layer = studio.AssignedTo()->layers.front();
    layer->t = 0;
    layer->c = {1, 0, 0, 1};
    studio.ReAssign();
    RunFrames();
    EXPECT_EQ(shown(), std::vector<bool>(3, true));
    const float radius = (*wheel)->ScaleArea->Size().x / 2;
    const Vec2 expected[] = {{radius, 0}, {radius, 0}, {radius / 2, 0}};
    for (size_t k = 0; k < marks.size(); ++k) {
        const Vec2 at = marks[k]->GetNode().Get<Rect>()->AnchoredPosition();
        EXPECT_NEAR(glm::distance(at, expected[k]), 0, 0.5f) << k;
    }
    EXPECT_EQ(marks[2]->GetColor(), (Color{1, 0.5f, 0.5f, 1}));

    // Lettering's outlined scheme derives one colour: one mark.
    studio.PickSticker(*Game::settings().LiveryConfig->Get(kLettered));
    layer->t = 0;
    studio.ReAssign();
    RunFrames();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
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

// A button that cannot be pressed takes no taps and dims its face; one whose switch is on shows the lit face. Its icon
// keeps its own colour either way.
TEST_F(LiveryStudioPages, ALayerButtonsFaceShowsWhetherItCanBePressedAndWhetherItsSwitchIsOn) {
    PopupLiveryEditor& studio = Studio();
    studio.AddLayer();
    studio.SwitchMirror();
    RunFrames();

    using enum PopupLiveryEditor::ButtonIdx;
    struct Case {
        PopupLiveryEditor::ButtonIdx button;
        bool enabled;
        bool activated;
    };
    // The one sticker lies on top, over the special colours: it can go neither up nor down.
    for (const auto [button, enabled, activated] :
         {Case{LayerUp, false, false}, Case{LayerDown, false, false}, Case{Delete, true, false},
          Case{Mirror, true, true}, Case{Hide, true, false}}) {
        const LiveryEditorButton& shown = *studio.Buttons.at(static_cast<size_t>(button));
        const auto name = static_cast<int>(button);
        ASSERT_EQ(shown.BGStates.size(), 2u);
        ASSERT_EQ(shown.BGSprites.size(), 2u);
        EXPECT_EQ(shown.Button->IsInteractable(), enabled) << name;
        EXPECT_EQ(shown.BG->GetColor(), shown.BGStates[enabled ? 0 : 1]) << name;
        EXPECT_EQ(shown.BG->GetSprite(), shown.BGSprites[activated ? 0 : 1]) << name;
        EXPECT_FLOAT_EQ(shown.Icon->GetColor().a, 1) << name;
    }
    EXPECT_NE(studio.Buttons[0]->BGStates[0], studio.Buttons[0]->BGStates[1]);
}

// Tapping the active sticker's row again scrolls the picker until that sticker's middle rests 150 units below the top
// of the picker's view.
TEST_F(LiveryStudioPages, BlinkingTheActiveStickerScrollsThePickerToIt) {
    PopupLiveryEditor& studio = Studio();
    studio.AddLayer();
    RunSeconds(1);
    ASSERT_EQ(studio.HSnapSwiping->SnappedPageName(), "PatternsScroll");

    // A sticker that can come to rest there, neither near the top of the list nor near its bottom.
    const Ref<ScrollArea> picker = studio.liverySections.at(0)->GetNode().GetInParents<ScrollArea>();
    ASSERT_TRUE(picker);
    const Rect& content = *picker->content;
    const Rect& view = *content.GetNode().Parent()->Get<Rect>();
    const float room = content.Height() - view.Height();
    const auto depthOf = [&](const LiveryItemUI& item) {
        return content.Box().max.y - content.GetNode().PointToLocal(item.GetNode().Position()).y;
    };
    Ref<LiveryItemUI> chosen;
    for (const Ref<LiverySection>& section : studio.liverySections) {
        for (const Ref<LiveryItemUI>& item : section->Items()) {
            const float depth = depthOf(*item);
            if (item->IsAssigned() && depth > 150 + room * 0.25f && depth < 150 + room * 0.75f) {
                chosen = item;
            }
        }
    }
    ASSERT_TRUE(chosen) << "the picker has too few stickers to scroll";
    studio.PickSticker(*chosen->AssignedTo());
    picker->SetVerticalPosition(1);
    RunFrames();

    studio.SelectLayer(studio.AssignedTo()->layers.front(), true);
    RunSeconds(1);
    const float middle = view.GetNode().PointToLocal(chosen->GetNode().Position()).y;
    EXPECT_NEAR(view.Box().max.y - middle, 150, 0.5f);
}

}  // namespace vt
