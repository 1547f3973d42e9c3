/*
 * Tries out the lobby's small reusable widgets one at a time: press and sink effects, highlights,
 * particles drawn in the UI, countdowns and a few helper components. Some tests use the page that
 * RewardsTest provides, others spawn their own from a description. After some frames they read
 * scales, materials, meshes or texts, where a wrong update shows up as a number. Many of the
 * checks concern repetition: two hits at once, two viewers of one emitter, a highlight switched on
 * again.
 */
#include "framework/utilities/CountdownUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/TopBarUI.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "lobby/toolkit/SinkEffect.h"
#include "lobby/toolkit/TimeIconController.h"
#include "lobby/toolkit/TransferAction.h"
#include "lobby/toolkit/UIHighlightable.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/material/Material.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "tests/support/RewardsTest.h"

namespace vt {
namespace {

using Widgets = RewardsTest;

TEST(PressScale, IsDeepestForSmallSquares) {
    struct Case {
        Vec2 size;
        float scale;
    };
    // The scale runs from 0.9 at 70 units to 0.99 at 300, so a square of 185, halfway between,
    // gets 0.945. Shape counts too: the flat 150 by 30 has less area than the 70 square, yet
    // shrinks less. An empty size must still give a usable scale.
    for (const auto& [size, scale] : {Case{{0, 0}, 0.9f}, Case{{70, 70}, 0.9f}, Case{{185, 185}, 0.945f},
                                      Case{{150, 30}, 0.945f}, Case{{300, 300}, 0.99f}}) {
        EXPECT_NEAR(ButtonEffect::PressScale(size), scale, 1e-5) << size.x;
    }
}

TEST_F(Widgets, AButtonShrinksUnderTheFingerButStillTakesATapAtItsEdge) {
    const Ref<Node> node = NodeAt("Page/Shining");
    int clicks = 0;
    node->Get<Button>()->onClick.Listen(bar, [&] { ++clicks; });
    node->Get<ButtonEffect>()->SelectionScaleUp = 1.1f;
    node->Get<ButtonEffect>()->SetSelection(true);
    // One unit inside the corner at the size before the press. Once the button shrinks, this point
    // lies outside what is drawn, and lifting the finger there must still count as a tap.
    const Vec2 edge = node->Get<Rect>()->ScreenBox().min + 1.0f;

    Input::PressFinger(edge);
    RunFrames(3);
    // The press multiplies the selection's 1.1 rather than replacing it, and the lift returns to
    // 1.1, not to 1.
    EXPECT_LT(node->LocalScale().x, 1.09f);
    Input::LiftFinger();
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(node->LocalScale(), Vec3(1.1f));
    EXPECT_EQ(Audio::RecentlyPlayed().back(), "TapDown");

    node->Get<Button>()->SetInteractable(false);
    Input::PressFinger(edge);
    RunFrames(3);
    // A disabled button still notices the finger but neither shrinks nor loses its selected size.
    EXPECT_TRUE(node->Get<ButtonEffect>()->IsDown);
    EXPECT_EQ(node->LocalScale(), Vec3(1.1f));
}

TEST_F(Widgets, ASinkMergesCloseHitsAndKeepsNoneFromWhileItWasHidden) {
    SinkEffect& sink = *bar->HCTarget;
    Image& image = *sink.GetNode().Get<Image>();
    sink.GetNode().SetActive(false);
    // A hit on a hidden sink must not be saved up and played once it is shown.
    sink.Bump();
    sink.GetNode().SetActive(true);

    sink.Bump();
    sink.Bump();
    ASSERT_TRUE(image.IsEnabled());
    // Six indices make two triangles, which is one quad: the two hits in the same frame share a
    // single ring.
    EXPECT_EQ(image.MeshAt(1).Triangles().size(), 6);

    RunSeconds(0.2f);
    sink.Bump();
    // A hit 0.2 seconds later is far enough from the first to get a quad of its own while the
    // first is still running.
    EXPECT_EQ(image.MeshAt(1).Triangles().size(), 12);
    RunSeconds(1);
    EXPECT_FALSE(image.IsEnabled());
}

TEST_F(Widgets, AHighlightTakesItsChildrenAlongAndCopiesItsMaterialOnce) {
    UIHighlightable& highlight = *At<UIHighlightable>("Page/Shining");
    Image& area = *At<Image>("Page/Shining");
    const Text& label = *At<Text>("Page/Shining/Label");
    EXPECT_FALSE(label.material);

    highlight.SetEnabled(true);
    // Both copies are kept so that the loop can tell reuse from a new copy: each switch on must
    // bring back these same objects.
    const Ref<Material> copy = label.material;
    const Ref<Material> areaCopy = area.material;
    EXPECT_TRUE(copy->HasKeyword("ACTIONHL"));
    highlight.SetEnabled(false);
    // Switching off gives the label back the empty material it had before, not a plain copy.
    EXPECT_FALSE(label.material);

    // Each kind switches on its own keyword; the vertical sweep reads the place across the area the other way round.
    using enum UIHighlightable::HightlightType;
    struct Case {
        UIHighlightable::HightlightType type;
        std::string_view keyword;
        bool isAcross;
    };
    for (const auto [type, keyword, isAcross] :
         {Case{ACTION, "ACTIONHL", false}, Case{CURRENCYVERTICAL, "CURRENCYHL", true},
          Case{CURRENCYHORIZONTAL, "CURRENCYHL", false}, Case{ALPHAPULSING, "ALPHAPULSING", false}}) {
        // The type is changed while the highlight is off, so that switching it on applies the new
        // one.
        highlight.SetEnabled(false);
        highlight.Type = type;
        highlight.SetEnabled(true);
        EXPECT_EQ(label.material, copy) << keyword;
        ASSERT_EQ(area.material, areaCopy) << keyword;
        for (const std::string_view other : {"ACTIONHL", "CURRENCYHL", "ALPHAPULSING"}) {
            // Since the copy is shared by all types, the previous keyword has to be cleared, or
            // two would be on together.
            EXPECT_EQ(areaCopy->HasKeyword(other), other == keyword) << keyword << " " << other;
        }
        const FlatVertex corner = area.MeshAt(1).vertices.back();
        const Vec2 place = Vec2(corner.position.x, corner.position.y) / 400.0f;
        // With 400 units to one, a corner at (100, 50) gives (0.25, 0.125), and (0.125, 0.25) for
        // CURRENCYVERTICAL.
        EXPECT_EQ(corner.uv2, isAcross ? Vec2(place.y, place.x) : place) << keyword;
    }
}

TEST_F(Widgets, AnEmitterThatIsShownTwiceMovesOnOnceAFrame) {
    // The source is inactive, so the particle moves only because the two images show it.
    const Ref<Node> page = Spawn(R"(
        Canvas: {}
        children:
          - {name: Source, active: false, ParticleEmitter: {bursts: [1], speed: 60, lifetime: 9, duration: 9, space: Local}}
          - {name: A, RawImage: {}, UIParticles: {sourcePS: Source}}
          - {name: B, RawImage: {}, UIParticles: {sourcePS: Source}})");
    RunSeconds(1);
    // One second at a speed of 60 gives 60 units; if each viewer moved the emitter on, it would be
    // 120.
    EXPECT_NEAR(glm::length(page->Find("Source")->Get<ParticleEmitter>()->Particles().front().position), 60, 2);
    EXPECT_EQ(page->Find("B")->Get<RawImage>()->MeshAt(1).vertices.size(), 4);
}

TEST_F(Widgets, ACountdownTicksWithItsClockUntilTheEnd) {
    const Ref<CountdownUI> countdown =
        Spawn("{use: widgets/countdown, CountdownUI: {CountdownEndDisplayType: Zero}}")->Get<CountdownUI>();
    countdown->Assign(GamePlayer::Now().AddSeconds(64.5));
    // Part seconds are rounded up: 64.5 counts as 65, so the display reaches zero only at the real
    // end.
    EXPECT_EQ(countdown->EndTimeText->GetText(), "Ends in 1m 5s");

    RunSeconds(1);
    countdown->Clock->StartCounting();
    RunSeconds(0.5f);
    // The hand makes one turn a second, so half a second after the start it points the opposite
    // way.
    EXPECT_NEAR(countdown->Clock->Hand->LocalEuler().z, 180, 1);

    countdown->SetEndTimeText(GamePlayer::Now().AddSeconds(-1));
    // A time that has passed is shown as zero, never as a negative rest.
    EXPECT_EQ(countdown->EndTimeText->GetText(), "Ends in 0m 0s");
}

TEST_F(Widgets, SmallHelpersDoTheirOneThing) {
    const Ref<Node> page = Spawn(R"(
        Canvas: {}
        TransferAction: {action: [Row:ButtonEffect.SetSelection(true)]}
        children:
          - {name: Strip, Rect: {height: 100}, RawImage: {}, AnimateIcons: {Icon: ., Speed: [0.5, 0]}}
          - name: Row
            Image: {}
            SimpleColoredImage: {m_color: {color: "#ff0000"}}
            SimpleColoredFont: {}
            ButtonEffect: {SelectionScaleUp: 2}
            LayoutItem: {}
            UIBindSizeDeltaToLEMinHeight: {source: Strip, destination: ., difference: 20})");
    const Node& row = *page->Find("Row");
    RunSeconds(2);

    EXPECT_NEAR(page->Find("Strip")->Get<RawImage>()->Uv().min.x, 0.25f, 0.02f);
    EXPECT_EQ(row.Get<Image>()->GetColor(), Color(1, 0, 0, 1));
    // The row's minimum height follows the strip: its 100 units plus the difference of 20.
    EXPECT_EQ(Layout::Measure(*row.Get<Rect>(), kVertical).min, 120);

    // The list holds a single action, so index 1 is out of range and must do nothing.
    page->Get<TransferAction>()->PeformAction(1);
    EXPECT_EQ(row.LocalScale().x, 1);
    page->Get<TransferAction>()->PeformAction(0);
    EXPECT_EQ(row.LocalScale().x, 2);
}

}  // namespace
}  // namespace vt
