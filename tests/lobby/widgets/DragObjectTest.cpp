/*
 * Drags a card out of a scrolling list and checks which node owns it afterwards, and when the list
 * scrolls instead. The fixture spawns the scene from text and runs two frames before each test
 * body. The first test depends on whether the target's event has a listener, the second on the
 * direction of the drag and on where the card lies.
 */
#include "lobby/widgets/DragObject.h"
#include "lobby/widgets/DragTarget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollArea.h"
#include "tests/support/InterfaceTest.h"

namespace vt {
namespace {

class DragObjectTest : public InterfaceTest {
protected:
    // The member initialisers below run before this body, so the scene already exists when its two
    // frames pass.
    DragObjectTest() { RunFrames(2); }

    Vec2 WayToSlot() { return PointOn(slot) - PointOn(card); }

    Ref<Node> screen = Spawn(R"(
Canvas: {}
children:
  - name: List
    use: widgets/scroll_list
    Rect: {anchor: Left, size: [300, 400]}
    children:
      - name: Rows
        children:
          - {name: First, Rect: {height: 150}, Image: {}}
          - {name: Card, Rect: {height: 150}, Image: {}, Button: {}, DragObject: {VecticalDragStartOnly: true}}
          - {name: Last, Rect: {height: 600}, Image: {}}
  - {name: Slot, Rect: {anchor: Right, size: [300, 300]}, Image: {}, DragTarget: {}}
)");
    Ref<Node> rows = screen->Find("List/Rows");
    Ref<Node> card = rows->Find("Card");
    Ref<Node> slot = screen->Find("Slot");
};

TEST_F(DragObjectTest, GoesBackUnlessATargetTakesIt) {
    const Vec3 home = card->Position();
    Drag(card, {200, 0});
    RunFrames(2);
    EXPECT_EQ(card->Parent(), rows);
    EXPECT_EQ(card->SiblingIndex(), 1);
    EXPECT_LT(glm::distance(card->Position(), home), 0.01f);
    EXPECT_TRUE(rows->GetInParents<ScrollArea>()->IsEnabled());

    int drops = 0;
    DragTargetEvent& dropped = slot->Get<DragTarget>()->DragEnd;
    // While a listener is attached, the drop is reported but the card returns to its list; after
    // ClearListeners the same drag leaves it in the slot.
    dropped.Listen(slot->Get<DragTarget>(), [&](Ref<DragTarget>) { ++drops; });
    Drag(card, WayToSlot());
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(card->Parent(), rows);

    dropped.ClearListeners();
    Drag(card, WayToSlot());
    EXPECT_EQ(card->Parent(), slot);
    EXPECT_FALSE(DragObject::CurrentlyDragging);
}

TEST_F(DragObjectTest, AVerticalDragScrollsTheListIfThereIsOne) {
    const float top = rows->Position().y;
    Drag(card, {0, 80});
    EXPECT_GT(rows->Position().y, top + 40);
    EXPECT_TRUE(card->Get<Button>()->IsEnabled());

    Drag(card, WayToSlot());
    const Vec3 place = card->Position();
    // The card now lies in the slot, outside the scroll list, so the drag that scrolled the list
    // before must move nothing.
    Drag(card, {0, 80});
    EXPECT_EQ(card->Position(), place);
}

}  // namespace
}  // namespace vt
