/*
 * Checks how a rectangle gets its place from YAML shorthand, from its node's position and from the
 * screen. Edges are compared in screen pixels counted from the bottom left, while offsets and
 * anchored positions are in canvas units relative to the anchor. The two differ once the canvas is
 * scaled, as on the 1500 by 3000 screen of the last test.
 */
#include "platform/render/Screen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "tests/platform/ui/Boxes.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

struct Rects : EngineTest {
    Rects() { Screen::SetSize(750, 1400); }
};

TEST_F(Rects, ShorthandPlacesARectangleAndACopyOfItAlike) {
    struct Case {
        const char* fields;
        Vec4 edges;
    };
    // Four margins read left, top, right, bottom, so [1, 2, 3, 4] gives 1, 4, 750 - 3 and 1400 -
    // 2; two read horizontal, vertical. A side without a size stretches. With its pivot in the
    // middle, the square at Top lies half above the screen, from 1375 to 1425.
    for (const auto& [fields, edges] : {
             Case{"{}", {0, 0, 750, 1400}},
             Case{"{margin: 24}", {24, 24, 726, 1376}},
             Case{"{margin: [1, 2, 3, 4]}", {1, 4, 747, 1398}},
             Case{"{size: [100, 200]}", {325, 600, 425, 800}},
             Case{"{height: 100, margin: {left: 50}}", {50, 650, 750, 750}},
             Case{"{anchor: TopLeft, at: [24, -24], size: [88, 88]}", {24, 1288, 112, 1376}},
             Case{"{anchor: BottomRight, margin: 10, size: [40, 40]}", {700, 10, 740, 50}},
             Case{"{anchor: TopEdge, height: 120, margin: [24, 8]}", {24, 1272, 726, 1392}},
             Case{"{anchor: Top, pivot: [0.5, 0.5], size: [50, 50]}", {350, 1375, 400, 1425}},
             Case{"{anchors: [[0, 0], [0.5, 1]]}", {0, 0, 375, 1400}},
         }) {
        const Ref<Node> root = Spawn(fmt::format("{{Canvas: {{}}, children: [{{name: A, Rect: {}}}]}}", fields));
        EXPECT_TRUE(StandsAt(root->Find("A"), edges)) << fields;
        EXPECT_TRUE(StandsAt(Instantiate(root->Find("A"), root), edges)) << fields;
    }
}

TEST_F(Rects, StayInStepWithTheirNodeEvenWhileInactiveAndBelowAPlainNode) {
    const Ref<Node> root = Spawn(R"(
Canvas: {}
children:
  - name: Panel
    Rect: {anchor: BottomLeft, size: [200, 100]}
    children:
      - name: Plain
        active: false
        children: [{name: Icon, Rect: {anchor: TopRight, size: [20, 20]}}]
)");
    const Ref<Node> icon = root->Find("Panel/Plain/Icon");
    const Ref<Rect> rect = icon->Get<Rect>();

    icon->SetPosition({150, 70, 0});
    // Plain has no rectangle, so the icon is anchored to Panel, the nearest one above: (150, 70)
    // less Panel's top right corner (200, 100).
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-50, -30));

    root->Find("Panel")->Get<Rect>()->SetSize({300, 200});
    // The anchored position is what stays when Panel grows: (300, 200) + (-50, -30).
    EXPECT_TRUE(Near(icon->Position(), {250, 170, 0}));

    rect->SetMinOffset({-100, -100});
    // Moving the lower left corner leaves the upper right one alone, so the icon grows from 20 by
    // 20 to 50 by 70.
    EXPECT_EQ(rect->MaxOffset(), Vec2(-50, -30));
    EXPECT_TRUE(StandsAt(icon, {200, 100, 250, 170}));

    icon->SetParent(root, Keep::WorldPose);
    EXPECT_TRUE(StandsAt(icon, {200, 100, 250, 170}));
    // The same place measured from the canvas corner: 250 - 750 and 170 - 1400.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-500, -1230));

    icon->SetParent(root->Find("Panel"));
    // Without Keep::WorldPose the anchored position is kept and the icon moves on the screen
    // instead.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-500, -1230));
}

TEST_F(Rects, ARootCanvasFollowsTheScreenItsNotchAndAnyCamera) {
    const Ref<Node> root = Spawn(R"(
children:
  - {name: Eye, position: [3, 4, 5], rotation: [20, 30, 0], Camera: {}}
  - {name: Overlay, Canvas: {}, children: [{name: Safe, SafeArea: {}}]}
  - {name: Seen, Canvas: {camera: Eye}, children: [{name: Bar, Rect: {anchor: TopEdge, height: 100}}]}
)");
    Screen::SetSize(1500, 3000);
    Screen::SetInsets({0, 60}, {0, 100});
    RunFrames();

    // A width of 1500 pixels over 750 units makes the scale 2, so the bar of 100 units is 200
    // pixels high, while the insets count in pixels and aren't scaled.
    EXPECT_EQ(root->Find("Overlay")->Get<Rect>()->Size(), Vec2(750, 1500));
    EXPECT_TRUE(StandsAt(root->Find("Overlay/Safe"), {0, 60, 1500, 2900}));
    EXPECT_TRUE(StandsAt(root->Find("Seen/Bar"), {0, 2800, 1500, 3000}));
    EXPECT_TRUE(root->Find("Seen/Bar")->Get<Rect>()->ContainsScreenPoint({10, 2810}));
    EXPECT_FALSE(root->Find("Seen/Bar")->Get<Rect>()->ContainsScreenPoint({10, 2790}));
}

}  // namespace
}  // namespace vt
