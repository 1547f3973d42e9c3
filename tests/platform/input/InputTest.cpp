/*
 * Feeds raw finger, key, text and wheel events to Input and checks what each frame then reports.
 * Events queue up between frames, and RunFrames hands them out so that a press and its release
 * never fall into the same frame. The expected order of frames therefore matters as much as the
 * values.
 */
#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace vt {

using InputTest = EngineTest;
using enum Touch::Phase;

TEST_F(InputTest, TwoTapsBetweenFramesAreBothSeenWhereTheyLanded) {
    // Both taps are complete before the first frame runs, so nothing may be merged across them.
    for (const float x : {10.f, 50.f}) {
        Input::PressFinger({x, 0});
        Input::MoveFinger({x + 1, 0});
        Input::MoveFinger({x + 3, 0});
        Input::LiftFinger();
    }

    // Each tap takes two frames. The moves of 1 and 3 are folded into the lift, which ends at 10 +
    // 3 = 13 with a delta of 3.
    for (const auto& [phase, x, moved] : {std::tuple{Began, 10, 0}, {Ended, 13, 3}, {Began, 50, 0}, {Ended, 53, 3}}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].position.x, x);
        EXPECT_EQ(Input::Touches()[0].delta.x, moved);
    }
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, AQuickKeyIsHeldForAFrameAndKeepsItsPlaceAmongTheText) {
    Input::TypeText("a");
    Input::PressKey(Key::Backspace);
    // A second press without a release in between is a repeat: it adds a keystroke.
    Input::PressKey(Key::Backspace);
    Input::ReleaseKey(Key::Backspace);
    Input::TypeText("b");

    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::Backspace) && Input::IsHeld(Key::Backspace));
    EXPECT_THAT(Input::Keystrokes(), testing::ElementsAre(Keystroke("a"), Key::Backspace, Key::Backspace));

    // The release had to wait for this frame, and the b typed after it waits too, so that the text
    // keeps its order relative to the key.
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::Backspace) && !Input::IsHeld(Key::Backspace));
    EXPECT_THAT(Input::Keystrokes(), testing::ElementsAre(Keystroke("b")));
}

TEST_F(InputTest, AnInterruptionIsNeitherATapNorABackKey) {
    Input::PressFinger({});
    Input::PressKey(Key::Escape);
    // The lift and the release that follow come too late: the touch is already cancelled and the
    // key already let go.
    Input::Interrupt();
    Input::LiftFinger();
    Input::ReleaseKey(Key::Escape);

    RunFrames(2);
    EXPECT_EQ(Input::Touches()[0].phase, Cancelled);
    EXPECT_FALSE(Input::IsHeld(Key::Escape) || Input::WasReleased(Key::Escape));
}

TEST_F(InputTest, TheWheelPinchesWithFingersThatNeverCross) {
    Screen::SetSize(500, 1000);
    // A notch changes the distance between the fingers by 120. Twenty notches inwards make 2400,
    // more than the screen is high, so one closing movement cannot cover them without the fingers
    // crossing.
    for (const float notches : {2.f, -20.f}) {
        Input::TurnWheel(notches, {250, 500});
        float spread = 0;
        // Adds up the change over all frames until the fingers are gone, since the movement is
        // spread over several of them.
        for (RunFrames(); !Input::Touches().empty(); RunFrames()) {
            const std::span<const Touch> fingers = Input::Touches();
            ASSERT_EQ(fingers.size(), 2u);
            ASSERT_LT(fingers[0].position.y, fingers[1].position.y);
            spread += fingers[1].delta.y - fingers[0].delta.y;
        }
        EXPECT_NEAR(spread, notches * 120, 2);
    }
}

}  // namespace vt
