/*
 * Records the pointer events of a gesture as words in one string, so that a single comparison
 * checks which events came, in what order, and which stayed away. The finger lands on Icon, which
 * fills Tile, while the press handlers sit on Tile and the drag handlers on either Tile or the
 * root. TakeTrace empties the string, so each gesture is judged alone.
 */
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/pointer/Pointer.h"
#include "platform/ui/pointer/PointerEvents.h"
#include "tests/support/InterfaceTest.h"

namespace vt {
namespace {

class PointerTest : public InterfaceTest {
protected:
    // Writes into the test's own trace, which must be set before something is dropped on it.
    struct Bin : Component, DropHandler {
        void OnDrop(const PointerEvent& event) override { *trace += "drop:" + event.pressed->Name() + " "; }
        std::string* trace = nullptr;
    };

    PointerTest() {
        const Ref<PressEvents> presses = tile->Add<PressEvents>();
        Note(presses->onDown, "down");
        Note(presses->onUp, "up");
        Note(presses->onClick, "click");
        Note(presses->onExit, "exit");
    }

    void Note(Event<PointerEvent>& event, const std::string& word) {
        // The root's rectangle is the listener, not the tile's, so one listener serves for events
        // of any node below it.
        event.Listen(root->Get<Rect>(), [this, word](const PointerEvent&) { trace += word + " "; });
    }

    void NoteDrags(Ref<Node> node) {
        const Ref<DragEvents> drags = node->Add<DragEvents>();
        Note(drags->onBegin, "begin");
        Note(drags->onEnd, "end");
    }

    std::string TakeTrace() { return std::exchange(trace, {}); }

    std::string trace;
    // Members are initialized in the order they are declared: tile looks itself up in root, and
    // the constructor's body then needs tile.
    Ref<Node> root = Spawn(R"(
Canvas: {}
Image: {}
children:
  - name: Tile
    Rect: {anchor: Center, size: [200, 200]}
    children: [{name: Icon, Image: {}}]
)");
    Ref<Node> tile = root->Find("Tile");
};

}  // namespace

TEST_F(PointerTest, APressClimbsToItsHandlerAndClicksOnlyWhereItLanded) {
    Drag(tile, {50, 0});
    // Tile reaches 100 to each side of its middle, so 50 stays inside and clicks, while 200 leaves
    // it before the finger lifts.
    EXPECT_EQ(TakeTrace(), "down up click exit ");
    Drag(tile, {200, 0});
    EXPECT_EQ(TakeTrace(), "down exit up ");
}

TEST_F(PointerTest, ADragAboveEndsThePressOnceItPassesTheThreshold) {
    NoteDrags(root);
    root->Add<Bin>()->trace = &trace;

    Drag(tile, {Pointer::DragThreshold() - 1, 0});
    EXPECT_EQ(TakeTrace(), "down up click exit ");
    Drag(tile, {Pointer::DragThreshold() + 1, 0});
    // Once the drag begins, the press below it gets its "up" early and no click. The drop names
    // Icon, the node that was touched, not Tile, which handled the press.
    EXPECT_EQ(TakeTrace(), "down up begin drop:Icon end exit ");
}

TEST_F(PointerTest, ADragAcrossAListGoesToTheHandlerAbove) {
    NoteDrags(root);
    tile->Add<ScrollArea>()->content = tile->Find("Icon")->Get<Rect>();

    Drag(tile, {60, 10});
    // The list scrolls vertically, so it lets a mostly horizontal drag pass to the root and keeps
    // a mostly vertical one for itself.
    EXPECT_EQ(TakeTrace(), "down up begin end exit ");
    Drag(tile, {10, 60});
    EXPECT_EQ(trace.find("begin"), std::string::npos);
}

TEST_F(PointerTest, HoldingOffEndsThePressWithoutAClickUntilTheHolderGoes) {
    const Ref<Rect> holder = Node::Create("Holder")->Add<Rect>();
    Input::PressFinger(PointOn(tile));
    RunFrames();
    Pointer::HoldOff(holder, true);
    Input::LiftFinger();
    hand.Tap(PointOn(tile));
    // The hold ends the press under way, and the tap made during it leaves no trace at all. No
    // HoldOff(holder, false) follows: destroying the holder is enough.
    EXPECT_EQ(TakeTrace(), "down up exit ");

    DestroyNow(holder);
    Tap(tile);
    EXPECT_EQ(TakeTrace(), "down up click exit ");
}

TEST_F(PointerTest, AHandlerMayDestroyItsNodeInTheMiddleOfAGesture) {
    NoteDrags(tile);
    // Listens after NoteDrags, so "begin" is written before the node goes. Up, end and exit then
    // have no one left to reach.
    tile->Get<DragEvents>()->onBegin.Listen(root->Get<Rect>(), [&](const PointerEvent&) { DestroyNow(tile); });
    Drag(tile, {50, 0});
    EXPECT_EQ(TakeTrace(), "down begin ");
}

}  // namespace vt
