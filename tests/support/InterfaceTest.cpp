#include "tests/support/InterfaceTest.h"

#include "tools/playtest/Sight.h"

namespace vt {

// Each gesture waits a frame first, so that what the test has just built or changed is laid out.

void InterfaceTest::Tap(Ref<Node> node) {
    RunFrames();
    const Aim aim = Aim::ToTap(*node);
    ASSERT_TRUE(aim) << node->Path() << " " << aim.obstacle;
    hand.Tap(aim.point);
}

void InterfaceTest::Drag(Ref<Node> node, Vec2 travel, Hand::Release release) {
    RunFrames();
    const Aim aim = Aim::ToDrag(*node);
    ASSERT_TRUE(aim) << node->Path() << " " << aim.obstacle;
    hand.Drag(aim.point, travel, release);
}

Vec2 InterfaceTest::PointOn(Ref<Node> node) {
    RunFrames();
    return VisiblePart(*node).Center();
}

}  // namespace vt
