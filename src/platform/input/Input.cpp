/*
 * Turns reports from the host into input that stays put for a frame. The static calls queue
 * reports; BeginFrame clears what lasted one frame, then applies reports in order until one
 * refuses. That one and all behind it wait for the next frame, so order is kept and no state is
 * skipped. The wheel bypasses the queue and adds its fingers last.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "platform/input/WheelPinch.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

/// The input of this frame, and the reports that wait for a later one.
class Latch final : public System {
public:
    /// Returns false, having done nothing, when this frame cannot show it any more.
    using Report = std::function<bool(Latch&)>;

    std::deque<Report> reports;
    WheelPinch wheel;

    std::vector<Touch> touches;
    std::set<Key> held;
    std::set<Key> pressed;
    std::set<Key> released;
    std::vector<Keystroke> keystrokes;

    void BeginFrame() override {
        // Has to come before the reports. A quick tap lands in one frame, and its lift is refused
        // while the touch is Began; here the touch becomes Held, so the lift succeeds in the next
        // frame, and the one after that drops the touch.
        ForgetLastFrame();
        while (!reports.empty() && reports.front()(*this)) {
            reports.pop_front();
        }
        AddWheelFingers();
    }

    // A second press of a finger that is already down is used up without effect. One that lifted
    // in this frame must be dropped before its number can land again.
    bool PressFinger(int finger, Vec2 point) {
        const Touch* touch = Find(finger);
        // Typed text must reach its field before a tap takes the focus away.
        if (!keystrokes.empty() || (touch != nullptr && touch->IsLifted())) {
            return false;
        }
        if (touch == nullptr) {
            touches.push_back({.finger = finger, .position = point});
        }
        return true;
    }

    bool MoveFinger(int finger, Vec2 point) {
        return ChangeFinger(finger, [&](Touch& touch) {
            // Several moves in a frame add up: from 10 to 14 and then to 20 gives a delta of 10.
            // The delta needs the old position, so it is updated first.
            touch.delta += point - touch.position;
            touch.position = point;
        });
    }

    bool LiftFinger(int finger) {
        return ChangeFinger(finger, [](Touch& touch) { touch.phase = Touch::Phase::Ended; });
    }

    bool PressKey(Key key) {
        if (released.contains(key)) {
            return false;
        }
        // For a key already held the insert fails, so a repeat adds a keystroke but no new press.
        if (held.insert(key).second) {
            pressed.insert(key);
        }
        keystrokes.emplace_back(key);
        return true;
    }

    bool ReleaseKey(Key key) {
        if (pressed.contains(key)) {
            return false;
        }
        if (held.erase(key) != 0) {
            released.insert(key);
        }
        return true;
    }

    // Waits while a touch is still Began, so that its landing is seen before its cancellation.
    // Touches that ended in this frame keep that phase.
    bool Interrupt() {
        if (std::ranges::count(touches, Touch::Phase::Began, &Touch::phase) != 0) {
            return false;
        }
        for (Touch& touch : touches) {
            touch.phase = touch.IsLifted() ? touch.phase : Touch::Phase::Cancelled;
        }
        held.clear();
        wheel.Stop();
        return true;
    }

private:
    Touch* Find(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    // Only a Began touch makes the report wait. For a finger that is unknown or already lifted,
    // the report is used up and changes nothing.
    bool ChangeFinger(int finger, const auto& change) {
        Touch* touch = Find(finger);
        if (touch != nullptr && touch->phase == Touch::Phase::Held) {
            change(*touch);
        }
        return touch == nullptr || touch->phase != Touch::Phase::Began;
    }

    void ForgetLastFrame() {
        // Wheel fingers are dropped here and added anew each frame, so any touch that
        // AddWheelFingers finds is a real one.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted() || touch.wheelPoint; });
        for (Touch& touch : touches) {
            touch.phase = Touch::Phase::Held;
            touch.delta = {};
        }
        pressed.clear();
        released.clear();
        keystrokes.clear();
    }

    void AddWheelFingers() {
        if (!touches.empty()) {
            wheel.Stop();
        }
        const std::span<const Touch> fingers = wheel.Step(Time::RealDelta());
        touches.insert(touches.begin(), fingers.begin(), fingers.end());
    }
};

Latch& Current() {
    return Engine::Use<Latch>();
}

void Queue(Latch::Report report) {
    Current().reports.push_back(std::move(report));
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return Current().touches;
}

bool Input::IsHeld(Key key) {
    return Current().held.contains(key);
}

bool Input::WasPressed(Key key) {
    return Current().pressed.contains(key);
}

bool Input::TakePress(Key key) {
    if (Current().pressed.erase(key) == 0) {
        return false;
    }

    // With the key no longer held, its later release finds nothing to erase and is not shown.
    Current().held.erase(key);
    // Removes repeats of the key from this frame as well, but leaves typed text.
    std::erase(Current().keystrokes, Keystroke(key));
    return true;
}

bool Input::WasReleased(Key key) {
    return Current().released.contains(key);
}

std::span<const Keystroke> Input::Keystrokes() {
    return Current().keystrokes;
}

void Input::PressFinger(Vec2 point, int finger) {
    Queue([=](Latch& latch) { return latch.PressFinger(finger, point); });
}

void Input::MoveFinger(Vec2 point, int finger) {
    Queue([=](Latch& latch) { return latch.MoveFinger(finger, point); });
}

void Input::LiftFinger(int finger) {
    Queue([=](Latch& latch) { return latch.LiftFinger(finger); });
}

void Input::PressKey(Key key) {
    Queue([=](Latch& latch) { return latch.PressKey(key); });
}

void Input::ReleaseKey(Key key) {
    Queue([=](Latch& latch) { return latch.ReleaseKey(key); });
}

// Text itself is accepted at once, yet it holds back a finger press queued behind it until the
// next frame.
void Input::TypeText(std::string text) {
    Queue([text = std::move(text)](Latch& latch) {
        latch.keystrokes.emplace_back(text);
        return true;
    });
}

void Input::TurnWheel(float notches, Vec2 point) {
    Current().wheel.Turn(notches, point);
}

void Input::Interrupt() {
    Queue(&Latch::Interrupt);
}

}  // namespace vt
