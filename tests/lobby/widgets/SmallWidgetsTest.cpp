/*
 * Tests small interface components in isolation: each is spawned from a short text description,
 * driven where needed by frames, input or a callback, and its state is read back. OnCanvas
 * supplies the parent canvas for components that have to lie on one. Some tests go on from the
 * state that their earlier steps left, so the order of those steps matters.
 */
#include "online/CloudKit.h"
#include "platform/input/Input.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/Masks.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/RawImage.h"
#include "rendering/screen/MainRenderTexture.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class SmallWidgets : public GameTest {
protected:
    /// The one child of a new canvas.
    static Ref<Node> OnCanvas(const std::string& child) {
        // Taking front() relies on the text describing one node; the new canvas stays reachable as
        // its Parent().
        return Spawn("{Canvas: {}, children: [" + child + "]}")->Children().front();
    }
};

TEST_F(SmallWidgets, APageIsHiddenOffScreenUnlessItsParentIs) {
    const Ref<Canvas> page = OnCanvas("{name: Page, Canvas: {}, CanvasHider: {}}")->Get<Canvas>();
    // Moves the page sideways, lets the hider react, then reads whether the canvas is enabled.
    const auto isShownAt = [&](float x) {
        page->GetRect().SetAnchoredPosition({x, 0});
        RunFrames();
        return page->IsEnabled();
    };

    EXPECT_FALSE(isShownAt(800));
    EXPECT_TRUE(isShownAt(700));
    // At 800 the page was hidden a moment ago; under a disabled parent it has to stay enabled
    // there.
    page->Parent()->SetEnabled(false);
    EXPECT_TRUE(isShownAt(800));
}

TEST_F(SmallWidgets, ABadgeBouncesAboveItsPlace) {
    const Ref<Rect> badge = OnCanvas("{name: Badge, Rect: {size: [9, 9], at: [5, 9]}, BadgeMovement: {}}")->Get<Rect>();
    RunSeconds(2.2f);
    // At 2.2 s the badge is about 8 above its place at 9, so near 17; one second later it is back
    // at (5, 9).
    EXPECT_NEAR(badge->AnchoredPosition().y, 9 + 8, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(badge->AnchoredPosition(), Vec2(5, 9)), 0, 0.01f);
}

TEST_F(SmallWidgets, TheSharedPictureIsShownOnceItExists) {
    const Ref<RawImage> image =
        OnCanvas("{name: View, RawImage: {enabled: false}, AssignRenderTexture: {image: .}}")->Get<RawImage>();
    RunFrames(3);
    EXPECT_FALSE(image->IsEnabled());

    Spawn("MainRenderTexture: {}");
    RunFrames();
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(image->GetTexture(), MainRenderTexture::Texture);
}

TEST_F(SmallWidgets, TheToastsFollowTheInterfaceCamera) {
    const Ref<Camera> camera = Spawn("MainUICamera: {}")->Get<Camera>();
    EXPECT_EQ(Scene::Find("Toasts")->GetInChildren<Canvas>()->GetCamera(), camera);
}

TEST_F(SmallWidgets, WakingSwitchesOnWhatContentKeptOff) {
    const Ref<Node> node = Spawn(R"(
RectMask: {enabled: false}
EnableRectMask: {}
EnableOnWake: {ToEnable: [Late]}
FlickerEffect: {}
children: [{name: Late, active: false}]
)");
    // The test runs no frames, so both must be on as soon as Spawn returns.
    EXPECT_TRUE(node->Get<RectMask>()->IsEnabled());
    EXPECT_TRUE(node->Find("Late")->IsActive());
}

TEST_F(SmallWidgets, ReturnPressesTheTestStoresButton) {
    const Ref<Button> button = OnCanvas("{name: Buy, Button: {}, FakeStoreEscape: {}}")->Get<Button>();
    int clicks = 0;
    button->onClick.Listen(button, [&] { ++clicks; });

    // The key goes down and up before the frames run, and the four frames together may count just
    // one click.
    Input::PressKey(Key::Return);
    Input::ReleaseKey(Key::Return);
    RunFrames(4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgets, EveryLaterCopyOfASingleInstanceGoesWhileTheFirstLives) {
    const auto spawn = [this] {
        // A Ref to a destroyed node tests false, so the result tells whether this copy outlived
        // its frames.
        const Ref<Node> node = Spawn("{name: Music, ForceSingleInstance: {}}");
        RunFrames();
        return node;
    };

    const Ref<Node> first = spawn();
    EXPECT_FALSE(spawn());
    EXPECT_FALSE(spawn());
    DestroyNow(first);
    EXPECT_TRUE(spawn());
}

TEST_F(SmallWidgets, AnOnlyVerticalLayoutKeepsWidthsAndSidewaysPlaces) {
    const Ref<Node> list = OnCanvas(R"({name: List, OnlyVerticalLayout: {spacing: 10}, children: [
        {name: A, Rect: {size: [100, 50], at: [-200, 0]}}, {name: B, Rect: {size: [80, 50], at: [120, 0]}}]})");
    RunFrames();

    const Vec3 step = list->Find("B")->LocalPosition() - list->Find("A")->LocalPosition();
    // Sideways the distance stays 120 - (-200) = 320; downwards it is the height of 50 plus the
    // spacing of 10.
    EXPECT_NEAR(step.x, 320, 0.01f);
    EXPECT_NEAR(step.y, -60, 0.01f);
}

TEST_F(SmallWidgets, ACanvasTakesThePointSizeOnceBothSidesAreKnown) {
    const Ref<Rect> rect = Spawn("PointScreenSizeScaler: {}")->Get<Rect>();
    // A height of -1 stands for a side not known yet, so the width stays at 750 instead of
    // becoming 375.
    CloudKit::PointScreenSizeCallback(375, -1);
    RunFrames();
    EXPECT_NEAR(rect->Width(), 750, 1);

    CloudKit::PointScreenSizeCallback(375, 600);
    RunFrames();
    EXPECT_NEAR(rect->Width(), 375, 1);
}

TEST_F(SmallWidgets, ANodeHoldsItsPlaceAmongFiveSiblings) {
    // Held starts at index 1. A Position wins over AlwaysLast, giving 2 and not 4, but AlwaysFirst
    // wins over a Position, giving 0 and not 3.
    for (const auto& [rule, index] : {std::pair{"AlwaysLast: true", 4},
                                      {"AlwaysLast: true, Position: 2", 2},
                                      {"AlwaysFirst: true, Position: 3", 0},
                                      {"Position: 3", 3}}) {
        const Ref<Node> parent = Spawn("children: [{name: A}, {name: Held, SiblingPosition: {" + std::string(rule) +
                                       "}}, {name: B}, {name: C}, {name: D}]");
        RunFrames();
        EXPECT_EQ(parent->Find("Held")->SiblingIndex(), index) << rule;
    }
}

}  // namespace
}  // namespace vt
