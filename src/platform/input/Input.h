#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "platform/core/math/Types.h"

namespace vt {

/// The keys that the game or a text field reads. Escape is also the phone's back key.
enum class Key {
    Escape,
    Return,
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Shift,
    Control,
    C,
    G,
    R,
    V,
    Tab,
    Up,
    Down,
    Digit1,
    Digit2,
    Digit3,
    Digit4
};

/// A finger, from the frame in which it lands to the frame in which it lifts. Those are never the same frame.
struct Touch {
    enum class Phase { Began, Held, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position;  ///< a screen point
    Vec2 delta;     ///< since the last frame
    /// Set for the two fingers that the wheel stands in for: the point between them, where the mouse is.
    std::optional<Vec2> wheelPoint;

    bool IsLifted() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// A piece of typed text, or a key that was pressed or is repeating.
using Keystroke = std::variant<std::string, Key>;

/// Touches and keys. They stay the same for a whole frame.
class Input {
public:
    /// In the order in which they began.
    static std::span<const Touch> Touches();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// Like WasPressed, but nobody after the caller sees this press or its release.
    static bool TakePress(Key key);
    /// What this frame has for a text field, in order.
    static std::span<const Keystroke> Keystrokes();

    // The host, a script or a test reports what happens with the calls below. The next frame shows it; what would
    // hide an earlier report, such as the release of a quick tap, waits for the frame after that.

    static void PressFinger(Vec2 point, int finger = 0);
    static void MoveFinger(Vec2 point, int finger = 0);
    static void LiftFinger(int finger = 0);

    /// Pressing a held key repeats its keystroke.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void TypeText(std::string text);

    /// Spreads two fingers above and below `point`, or closes them for negative notches. Ignored under a real finger.
    static void TurnWheel(float notches, Vec2 point);

    /// The app has lost the screen: cancels every touch, and lets go of the keys without releasing them.
    static void Interrupt();
};

}  // namespace vt
