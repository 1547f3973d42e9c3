/*
 * Turns whole gestures into single input events with frames run between them, so that the game
 * sees each stage as it would from a real finger or key. Every gesture ends with release frames,
 * which leaves no finger down for the next one.
 */
#include "tools/playtest/Hand.h"

#include "platform/core/text/Strings.h"

namespace vt {
namespace {

constexpr int kTapFrames = 2;
constexpr int kDragFrames = 20;
constexpr int kRestFrames = 15;
constexpr float kPinchStartPixels = 60;  ///< from the middle to each finger
/// One shows the release, and the next shows that the finger or key is gone.
constexpr int kReleaseFrames = 2;

}  // namespace

void Hand::Tap(Vec2 point) const {
    Input::PressFinger(point);
    RunFrames(kTapFrames);
    Lift();
}

void Hand::Drag(Vec2 from, Vec2 travel, Release release) const {
    Input::PressFinger(from);
    runFrame();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Each position is worked out from the start, not from the last one: frame 10 of 20 is
        // halfway, and frame 20 is exactly the full travel.
        Input::MoveFinger(from + travel * static_cast<float>(frame) / static_cast<float>(kDragFrames));
        runFrame();
    }

    RunFrames(release == Release::AtRest ? kRestFrames : 0);
    Lift();
}

void Hand::Pinch(Vec2 middle, float spread) const {
    constexpr Vec2 kStartGap{kPinchStartPixels, 0};
    Input::PressFinger(middle - kStartGap, 0);
    Input::PressFinger(middle + kStartGap, 1);
    runFrame();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Each finger takes half of the spread: they start 120 pixels apart, and a spread of 100
        // leaves them 220 apart.
        const Vec2 apart(spread / 2 * static_cast<float>(frame) / static_cast<float>(kDragFrames), 0);
        Input::MoveFinger(middle - kStartGap - apart, 0);
        Input::MoveFinger(middle + kStartGap + apart, 1);
        runFrame();
    }

    RunFrames(kRestFrames);
    Input::LiftFinger(1);
    Lift();
}

void Hand::Strike(Key key) const {
    Input::PressKey(key);
    runFrame();
    Input::ReleaseKey(key);
    RunFrames(kReleaseFrames);
}

void Hand::Type(std::string_view text) const {
    const std::vector<std::string> lines = Split(text, "\n");
    for (const std::string& line : lines) {
        Input::TypeText(line);
        runFrame();
        // Compares addresses, not text, so that a line equal to the last one still gets its
        // Return.
        if (&line != &lines.back()) {
            Strike(Key::Return);
        }
    }
}

void Hand::RunFrames(int count) const {
    for (int i = 0; i < count; ++i) {
        runFrame();
    }
}

void Hand::Lift() const {
    Input::LiftFinger();
    RunFrames(kReleaseFrames);
}

}  // namespace vt
