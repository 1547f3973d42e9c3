/*
 * Exercises the layer above the lobby that shows short toasts, a detail bubble, the tutorial hand
 * and particle effects. Tests call ToastSystem's static functions and run frames, because texts,
 * positions and removals settle over time. ToastTexts gives the texts now on show, which makes
 * both order and absence checkable. The durations are chosen to fall just before or after a step
 * of the animations.
 */
#include <gmock/gmock.h>

#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/content/Templates.h"
#include "platform/ui/graphics/RawImage.h"
#include "tests/support/RewardsTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Toasts = RewardsTest;

TEST_F(Toasts, TakeAFreeSlotOrAreDroppedAndLeaveByThemselves) {
    // No frame passes before the next call, so "one" takes this toast's place. From then on each
    // toast gets a frame of its own, and the fourth finds the three slots taken.
    ToastSystem::Show("replaced");
    for (const char* text : {"one", "two", "three", "dropped"}) {
        ToastSystem::Show(text);
        RunFrames();
    }
    EXPECT_THAT(ToastTexts(), ElementsAre("one", "two", "three"));

    // The first slot is sliding out by now.
    RunSeconds(1.35f);
    ToastSystem::Show("again");
    RunSeconds(1);
    EXPECT_THAT(ToastTexts(), ElementsAre("again"));
    RunSeconds(1);
    EXPECT_THAT(ToastTexts(), IsEmpty());
}

TEST_F(Toasts, TheBubbleStaysOnScreenAndShowsOnlyWhatItIsGiven) {
    const Box2 screen{{}, Screen::Size()};
    for (const char* target : {"Counters/Coins", "Page/Tile"}) {
        // The button is left out because it has no callback, and the countdown because its time
        // has passed.
        ToastSystem::ShowDetail(NodeAt(target), "", "Text", "No action", {}, GamePlayer::Now().AddMinutes(-1));
        const Box2 card = At<Rect>("Detail/Card")->ScreenBox();
        // A card that stuck out would be cut by the intersection and no longer equal itself.
        EXPECT_EQ(screen.Intersection(card), card) << target;
        EXPECT_THAT(ToastTexts(), ElementsAre("Text"));
    }

    // Even a callback that does nothing is enough for the button to appear.
    ToastSystem::ShowDetail(NodeAt("Page/Tile"), "Header", "", "Go", [] {}, GamePlayer::Now().AddMinutes(90));
    EXPECT_THAT(ToastTexts(), ElementsAre("Header", testing::HasSubstr("1h 30m"), "Go"));
    // The card's lower edge stays within 16 units of the tile's upper edge, so the bubble sits
    // above its target without covering it.
    EXPECT_NEAR(At<Rect>("Detail/Card")->ScreenBox().min.y, At<Rect>("Page/Tile")->ScreenBox().max.y, 16);
}

TEST_F(Toasts, TheBubbleClosesAfterItsButtonAnotherTapOrTenSeconds) {
    int clicks = 0;
    const auto open = [&] {
        ToastSystem::ShowDetail(NodeAt("Page/Tile"), "Header", "Text", "Go", [&] { ++clicks; });
        RunSeconds(0.5f);
        // In a lambda, a failed ASSERT leaves only the lambda; the test itself goes on.
        ASSERT_THAT(ToastTexts(), testing::Not(IsEmpty()));
    };

    open();
    hand.Tap(NodeAt("Detail/Card")->Children().at(3)->Get<Rect>()->ScreenBox().Center());
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(ToastTexts(), IsEmpty());

    open();
    hand.Tap({5, 5});
    EXPECT_THAT(ToastTexts(), IsEmpty());

    open();
    // Together with the half second inside open, this makes 10.1 seconds, just past the bubble's
    // time.
    RunSeconds(9.6f);
    EXPECT_THAT(ToastTexts(), IsEmpty());
}

TEST_F(Toasts, TheHandOutlivesItsTarget) {
    ToastSystem::TutorialHand(NodeAt("Page/Tile"));
    RunFrames();
    // The hand hangs under its target as a child, so it has to get away before the target takes it
    // along.
    DestroyNow(NodeAt("Page/Tile"));

    ToastSystem::TutorialHand(NodeAt("Page/Revealed"));
    RunFrames();
    const Node& pointer = *NodeAt("Page/Revealed")->Children().back();
    EXPECT_TRUE(pointer.IsActive());
    // At three quarters of the 144-unit tile's height, a quarter above its middle.
    EXPECT_EQ(pointer.LocalPosition(), Vec3(0, 36, 0));

    ToastSystem::TutorialHand({});
    RunFrames();
    // An empty target hides the hand but keeps its node, so the reference taken above is still
    // valid.
    EXPECT_FALSE(pointer.IsActive());
}

TEST_F(Toasts, EffectsAreFoundByNameAndASecondLayerGoesAway) {
    const Ref<Node> second = Instantiate(Templates::Load("Toasts"));
    RunFrames();
    // The extra layer destroys itself within a frame, and the Ref to it turns false.
    EXPECT_FALSE(second);

    EXPECT_TRUE(ToastSystem::GetParticles("hc_tier3"));
    // An unknown name plays nothing and reports a length of zero, so a caller that waits for it
    // goes straight on.
    EXPECT_EQ(ToastSystem::PlayEffect("Unknown", {}), 0);

    const float seconds = ToastSystem::PlayEffect("HCExplosion", {100, 100, 0});
    RunFrames(5);
    RawImage& sparks = *At<RawImage>("Effects/HCExplosion");
    EXPECT_FALSE(sparks.MeshAt(1).vertices.empty());
    // The returned length must cover the whole effect, since the image has to be switched off by
    // then.
    RunSeconds(seconds);
    EXPECT_FALSE(sparks.IsEnabled());
}

}  // namespace
}  // namespace vt
