/*
 * Checks where columns, rows, grids and size fitters place their children. LaidOut spawns a tree
 * and runs frames, since layouts are worked out there and not while spawning, and the tests then
 * compare screen edges. After a change they run frames again before looking, or force the work
 * with RebuildNow. At 750 by 1400 a unit is a pixel, so the expected edges can be added up from
 * the YAML.
 */
#include "platform/render/Screen.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutItem.h"
#include "platform/ui/layout/LineLayout.h"
#include "tests/platform/ui/Boxes.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

struct Layouts : EngineTest {
    Layouts() { Screen::SetSize(750, 1400); }

    Ref<Node> LaidOut(std::string_view yaml) {
        const Ref<Node> root = Spawn(yaml);
        RunFrames();
        return root;
    }
};

TEST_F(Layouts, AColumnKeepsOwnSizesSharesTheRestAndFollowsEveryChange) {
    const Ref<Node> root = LaidOut(R"(
Canvas: {}
Column: {spacing: 10, padding: 20}
children:
  - {name: Head, Rect: {height: 100}}
  - {name: Body, Rect: {}}
  - {name: Foot, Rect: {size: [50, 40]}, LayoutItem: {}}
  - {name: Backdrop, LayoutItem: {ignore: true}}
)");
    EXPECT_TRUE(StandsAt(root->Find("Head"), {20, 1280, 730, 1380}));
    // Body has no size of its own and takes what is left: 1400 - 2 * 20 padding - 2 * 10 spacing -
    // 100 - 40 = 1200, from 70 to 1270. The ignored Backdrop takes no share and adds no gap.
    EXPECT_TRUE(StandsAt(root->Find("Body"), {20, 70, 730, 1270}));
    // A LayoutItem makes Foot keep its width of 50, centred in the column, where Head and Body are
    // stretched to 710.
    EXPECT_TRUE(StandsAt(root->Find("Foot"), {350, 20, 400, 60}));
    EXPECT_TRUE(StandsAt(root->Find("Backdrop"), {0, 0, 750, 1400}));

    root->Find("Head")->SetActive(false);
    root->Find("Foot")->Get<LayoutItem>()->SetIgnored(true);
    RunFrames();
    EXPECT_TRUE(StandsAt(root->Find("Body"), {20, 20, 730, 1380}));

    // Writing the width back unchanged must not pin it.
    const Ref<Rect> body = root->Find("Body")->Get<Rect>();
    body->SetSizeDelta({body->SizeDelta().x, 200});
    const Ref<Node> added = Node::Create("Added", root);
    added->Add<Rect>()->SetHeight(30);
    Screen::SetSize(1000, 1333);
    RunFrames();
    // Counted from the top: 1333 - 20 = 1313, less 200 is 1113, less the gap of 10 is 1103, and
    // less 30 is 1073. The width follows the new screen, 1000 - 2 * 20 = 960.
    EXPECT_TRUE(StandsAt(root->Find("Body"), {20, 1113, 980, 1313}));
    EXPECT_TRUE(StandsAt(added, {20, 1073, 980, 1103}));
}

TEST_F(Layouts, ACrowdedRowShrinksFlexibleMembersFirstAndFixedOnesNever) {
    const Ref<Node> root = LaidOut(R"(
Canvas: {}
Row: {}
children:
  - {name: Fixed, Rect: {width: 300}}
  - {name: Flexible, LayoutItem: {preferredWidth: 400, minWidth: 100, flex: 1}}
  - {name: Yielding, LayoutItem: {preferredWidth: 400}}
)");
    // The three want 300 + 400 + 400 = 1100 of 750, so 350 must go. Flexible gives 300 and stops
    // at its minimum of 100; Yielding gives the remaining 50.
    EXPECT_TRUE(StandsAt(root->Find("Flexible"), {300, 0, 400, 1400}));
    EXPECT_TRUE(StandsAt(root->Find("Yielding"), {400, 0, 750, 1400}));
}

TEST_F(Layouts, APhraseStandsFromTheRightInRightToLeftText) {
    const auto wordAndNumber = [this](std::string_view phrase) {
        return LaidOut(fmt::format(R"(
Canvas: {{}}
Row: {{spacing: 10, phrase: {}}}
children:
  - {{name: Word, Rect: {{width: 300}}}}
  - {{name: Number, Rect: {{width: 100}}}}
)",
                                   phrase));
    };

    // The setting is static and stays on for later layouts until it is switched off further down.
    LineLayout::SetRightToLeft(true);
    const Ref<Node> phrase = wordAndNumber("true");
    // Only the order turns round: the pair still starts at the row's left edge, with Number at
    // 0-100, the gap of 10, then Word at 110-410.
    EXPECT_TRUE(StandsAt(phrase->Find("Number"), {0, 0, 100, 1400}));
    EXPECT_TRUE(StandsAt(phrase->Find("Word"), {110, 0, 410, 1400}));
    // Rows of icons and labels keep their places.
    EXPECT_TRUE(StandsAt(wordAndNumber("false")->Find("Word"), {0, 0, 300, 1400}));

    LineLayout::SetRightToLeft(false);
    EXPECT_TRUE(StandsAt(wordAndNumber("true")->Find("Word"), {0, 0, 300, 1400}));
}

TEST_F(Layouts, AGridFillsRowsAndItsFitterTakesTheirHeight) {
    struct Case {
        const char* grid;
        Vec4 fourth;
        float height;
    };
    // Three cells of 240 with two gaps of 15 fill 750 exactly, so the fourth opens a second row
    // and the height is 2 * 100 + 10 = 210. Centred, that lone cell starts at (750 - 240) / 2 =
    // 255. With two columns and no cell size, the cells are squares of (750 - 50) / 2 = 350.
    for (const auto& [grid, fourth, height] : {
             Case{"{cell: [240, 100], spacing: [15, 10]}", {0, 1190, 240, 1290}, 210},
             Case{"{cell: [240, 100], spacing: [15, 10], centerRows: true}", {255, 1190, 495, 1290}, 210},
             Case{"{columns: 2, spacing: [50, 0]}", {400, 700, 750, 1050}, 700},
             Case{"{cell: [100, 50], rows: 1, align: TopLeft, padding: 5}", {305, 1345, 405, 1395}, 60},
         }) {
        const Ref<Node> root = LaidOut(fmt::format(R"(
Canvas: {{}}
children:
  - name: List
    Rect: {{anchor: TopEdge}}
    Grid: {}
    SizeFitter: Height
    children: [{{Rect: {{}}}}, {{Rect: {{}}}}, {{Rect: {{}}}}, {{name: Fourth, Rect: {{}}}}]
)",
                                                   grid));
        EXPECT_TRUE(StandsAt(root->Find("List/Fourth"), fourth)) << grid;
        EXPECT_EQ(root->Find("List")->Get<Rect>()->Height(), height) << grid;
    }
}

TEST_F(Layouts, AWrappingLabelGrowsItsPanelOnceItsCanvasIsShownOrWhenForced) {
    const Ref<Node> root = LaidOut(R"(
Canvas: {}
children:
  - name: Popup
    Canvas: {enabled: false}
    Rect: {width: 200}
    Column: {padding: 10}
    SizeFitter: Height
    children:
      - name: Line
        Row: {}
        children: [{name: Label, Text: {text: Hi, size: 40}}]
)");
    const Ref<Rect> popup = root->Find("Popup")->Get<Rect>();
    const Ref<Text> label = root->GetInChildren<Text>();
    // The popup's canvas is off, so no frame has fitted it yet and it still stretches over its
    // parent.
    EXPECT_EQ(popup->Height(), 1400);

    Layout::RebuildNow(*popup);
    // One line of size 40 is 50 high, and the padding adds 2 * 10.
    EXPECT_FLOAT_EQ(popup->Height(), 70);

    label->SetText("Drifting champion");
    RunFrames();
    // The new text waits: a hidden canvas isn't laid out by running frames.
    EXPECT_FLOAT_EQ(popup->Height(), 70);

    label->SetText("Drifting around corners");
    root->Find("Popup")->Get<Canvas>()->SetEnabled(true);
    RunFrames();
    // The label has 200 - 2 * 10 = 180 to wrap in and needs three lines: 3 * 50 + 20 = 170.
    EXPECT_FLOAT_EQ(popup->Height(), 170);
    EXPECT_FALSE(label->Overflows());
}

}  // namespace
}  // namespace vt
