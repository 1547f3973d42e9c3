/*
 * Checks which graphics lie under a screen point and in which order. Each test spawns a tree on a
 * 750 by 1400 screen and compares the names that NamesAt collects from GraphicsAt, topmost first,
 * so one expected list covers both order and omissions.
 */
#include <gmock/gmock.h>

#include "platform/render/Screen.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/HitTest.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

using testing::ElementsAre;

struct Hits : EngineTest {
    Hits() { Screen::SetSize(750, 1400); }

    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<Graphic>& graphic : GraphicsAt(point)) {
            names.push_back(graphic->GetNode().Name());
        }
        return names;
    }
};

TEST_F(Hits, ComeTopmostFirstAcrossCanvasesAndHonourSwitchesAndGroups) {
    const Ref<Node> root = Spawn(R"(
children:
  - name: Overlay
    Canvas: {}
    children:
      - {name: Raised, Canvas: {sortOrder: 5}, HitArea: {}}
      - name: Layer
        Canvas: {}
        CanvasGroup: {alpha: 0}
        children:
          - {name: Panel, Image: {}, children: [{name: Label, Text: Hello}, {name: Child, Image: {}}]}
          - {name: Popup, Canvas: {sortOrder: 9}, Image: {}}
  - {name: Eye, Camera: {}}
  - {name: Behind, Canvas: {camera: Eye, sortOrder: 100}, Image: {}}
)");
    // Overlay canvases come before the camera's canvas, even though that one has sortOrder 100.
    // Among the overlays 9 beats 5 beats 0, and a child comes before its parent. An alpha of 0
    // doesn't stop hits, and the label isn't listed.
    EXPECT_THAT(NamesAt({5, 5}), ElementsAre("Popup", "Raised", "Child", "Panel", "Behind"));

    const Ref<Node> layer = root->Find("Overlay/Layer");
    layer->Get<CanvasGroup>()->blocksRays = false;
    // Popup has a canvas of its own, yet it still obeys the group on Layer above it, and below it
    // also goes when Layer's canvas is switched off.
    EXPECT_THAT(NamesAt({5, 5}), ElementsAre("Raised", "Behind"));

    layer->Get<CanvasGroup>()->blocksRays = true;
    layer->Get<Canvas>()->SetEnabled(false);
    root->Find("Eye")->SetActive(false);
    EXPECT_THAT(NamesAt({5, 5}), ElementsAre("Raised"));
}

TEST_F(Hits, StopAtMasksFollowRotationAndMissWhatIsScaledAway) {
    Spawn(R"(
Canvas: {}
children:
  - name: Window
    Rect: {anchor: BottomLeft, size: [100, 100]}
    RectMask: {}
    children: [{name: Wide, Rect: {anchor: Left, size: [500, 50]}, Image: {}}]
  - {name: Turned, rotation: [0, 0, 90], Rect: {size: [200, 20]}, HitArea: {reach: 10}}
  - {name: Gone, scale: 0, Image: {}}
)");
    EXPECT_THAT(NamesAt({90, 50}), ElementsAre("Wide"));
    // Wide reaches to x = 500, but its parent's mask ends at 100.
    EXPECT_THAT(NamesAt({110, 50}), ElementsAre());
    // Turned by 90 degrees, the area spans x 365-385 and y 600-800. Its reach of 10 widens that to
    // 355-395 and 590-810, which takes in this point. Unturned, it would have covered (450, 700)
    // instead.
    EXPECT_THAT(NamesAt({390, 805}), ElementsAre("Turned"));
    EXPECT_THAT(NamesAt({450, 700}), ElementsAre());
}

}  // namespace
}  // namespace vt
