/*
 * Tests UIAnim, which queues steps such as actions, delays, counts and waits into chains that run
 * over the following frames. Callbacks append a letter to a shared string, so one comparison shows
 * which steps ran and in what order. Several chains can run side by side, and they meet in two
 * places: the blocking holds, which belong to no single chain, and StopAllChains, which ends them
 * together. Times are picked closely on either side of the moment a step is due.
 */
#include <gmock/gmock.h>

#include "framework/popups/PopupSpecialReward.h"
#include "framework/popups/PopupSystem.h"
#include "framework/popups/rows/RevealSummaryItems.h"
#include "framework/utilities/LHelp.h"
#include "game/loading/SceneReadyMarker.h"
#include "lobby/toolkit/UIAnim.h"
#include "platform/animation/Animator.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/RewardsTest.h"

namespace vt {
namespace {

using enum UIAnim::BlockingType;

class AnimationChains : public RewardsTest {
protected:
    // Returns a step that records its mark. It captures the fixture, so it must not run after the
    // test has ended.
    std::function<void(UIAnim&)> Note(char mark) {
        return [this, mark](UIAnim&) { notes += mark; };
    }

    std::string notes;
    Ref<Text> label = Spawn("Text: {}")->Get<Text>();
    Ref<Slider> slider = Spawn("Slider: {max: 100, wholeNumbers: true}")->Get<Slider>();
};

TEST_F(AnimationChains, StepsRunInOrderAndOnlyOnce) {
    UIAnim chain;
    chain.Action(Note('a')).Delay(1).Action(Note('b'));
    RunSeconds(0.9f);
    EXPECT_EQ(notes, "a");
    RunSeconds(0.3f);
    EXPECT_FALSE(chain.IsAnimating());

    // A step added to a chain that has already ended is ignored, and the notes stay at "ab".
    chain.Action(Note('c'));
    RunSeconds(1);
    EXPECT_EQ(notes, "ab");
}

TEST_F(AnimationChains, ACountRisesFromZeroToItsExactEnd) {
    std::vector<int64_t> values;
    // The end lies beyond 32 bits and isn't exact as a float, so the last step has to deliver the
    // given number itself and not an interpolated one.
    UIAnim().MethodAndText([&](int64_t value) { values.push_back(value); }, label, LHelp::CurrencyFormat, 0,
                           5'000'000'001, 0.5f);
    // The starting value is written at once, before any frame, so the label never shows its old
    // text.
    EXPECT_EQ(label->GetText(), "0");

    RunSeconds(0.6f);
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(values.back(), 5'000'000'001);
    EXPECT_EQ(label->GetText(), "5,000,000,001");
}

TEST_F(AnimationChains, AStopFinishesCountsThatHaveNotEvenBegunAndDropsCallbacks) {
    const Ref<Text> second = Spawn("Text: {}")->Get<Text>();
    UIAnim()
        .NumericText(label, "{0}", 0, 500, true)
        .SliderAndText(slider, second, "{0}/100", 10, 60)
        .ScaleUp(label)
        .Action(Note('x'));
    // This chain is exempt from the stop below, and its mark still arrives after its second.
    UIAnim().UnCancellable().Delay(1).Action(Note('u'));
    RunSeconds(0.3f);
    EXPECT_GT(label->GetNode().LocalScale().x, 1);

    // The stop brings counts, slider and scale to their final values but drops 'x'. Its own
    // callback may start a new chain, which survives: 'n' comes at once, 'u' later.
    UIAnim().StopAllChains([this] { UIAnim().Action(Note('n')); });
    RunFrames(2);
    EXPECT_EQ(label->GetText(), "500");
    EXPECT_EQ(label->GetNode().LocalScale(), Vec3(1));
    EXPECT_EQ(second->GetText(), "60/100");
    EXPECT_EQ(slider->Value(), 60);

    RunSeconds(3);
    EXPECT_EQ(notes, "nu");
}

TEST_F(AnimationChains, HoldsAreSharedAndRunOutWhenTheirChainHasDied) {
    UIAnim().Block(HC).Block(SC);
    // One chain releases what another has blocked, because a hold belongs to its type and not to
    // the chain that set it.
    UIAnim().UnBlock(HC).Target(label);
    EXPECT_FALSE(UIAnim::IsBlocking(HC));

    // Would release SC after a second, but it dies with its target, the label. The hold then runs
    // out by itself after about three seconds: it still stands at 2.9 and is gone at 3.1.
    UIAnim().Target(label).Delay(1).UnBlock(SC);
    UIAnim().WaitForNoBlocking().Action(Note('a'));
    DestroyNow(label->GetNode());
    RunSeconds(2.9f);
    EXPECT_TRUE(UIAnim::IsBlocking(SC));
    EXPECT_EQ(notes, "");
    RunSeconds(0.2f);
    EXPECT_EQ(notes, "a");
}

TEST_F(AnimationChains, WaitsEndWithWhatTheyWaitFor) {
    const Ref<SceneReadyMarker> marker = Spawn("SceneReadyMarker: {}")->Get<SceneReadyMarker>();
    const Ref<RevealSummaryUniItem> row = At<RevealSummaryUniItem>("Page/Revealed");
    ShowPopup<PopupSpecialReward>(UniAmount::Make(UniAmount::Type::MAGNETSECONDS, "", 60));

    UIAnim().Delay(0.5f).Action(Note('d'));
    UIAnim().WaitForNoPopups().Action(Note('p'));
    UIAnim().WaitForAnimatorState(row->animator, 1, "Appearing").Action(Note('a'));
    RunSeconds(4);
    // Nothing runs in four seconds, not even the half-second delay.
    EXPECT_EQ(notes, "");

    marker->Ready = true;
    row->Appear();
    RunSeconds(0.5f);
    PopupSystem::HideAll();
    RunSeconds(1.9f);
    // By now 2.4 seconds have passed since the marker became ready. 'a' came with the row's
    // animation and 'p' with the hidden popups, while 'd' needs a moment longer than its own half
    // second would suggest.
    EXPECT_EQ(notes, "ap");
    RunSeconds(0.2f);
    EXPECT_EQ(notes, "apd");
}

}  // namespace
}  // namespace vt
