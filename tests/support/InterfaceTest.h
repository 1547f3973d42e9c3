#pragma once

#include <string_view>

#include "tests/support/EngineTest.h"
#include "tools/playtest/Hand.h"

namespace vt {

/// An EngineTest with a player's hand. Gestures go through the real hit test and take a few frames; one whose node is
/// hidden, covered, switched off or unwired fails the test. The screen is 750 pixels wide, and y is up.
class InterfaceTest : public EngineTest {
protected:
    void Tap(Ref<Node> node);
    void Drag(Ref<Node> node, Vec2 travel, Hand::Release release = Hand::Release::AtRest);

    /// The middle of what shows of the node, for gestures that a test makes by itself.
    Vec2 PointOn(Ref<Node> node);

    /// For keys, typing and bare points.
    Hand hand{[this] { RunFrames(); }};
};

}  // namespace vt
