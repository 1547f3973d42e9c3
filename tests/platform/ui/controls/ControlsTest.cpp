/*
 * Plays finger, wheel and keyboard input against the controls of one probe scene and reads back
 * values, texts and scroll positions. The constructor loads the scene anew for each test, and
 * Status shows the text that the scene's controls write, which tells whether a control answered.
 * Input takes effect as frames run, so tests that press, turn the wheel or let a list coast run
 * frames or seconds before they look.
 */
#include "platform/scene/content/SceneLoad.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/pointer/Pointer.h"
#include "tests/support/InterfaceTest.h"

namespace vt {
namespace {

class Controls : public InterfaceTest {
protected:
    /// Five rows of 100 with gaps of 20, in a view of 300.
    static constexpr float kListRange = 280;

    Controls() {
        SceneLoad::Now("Probes/Controls");
        list = Scene::FindFirst<ScrollArea>();
        // The list's rows need their layout before positions in it can be read or touched.
        RunFrames();
    }

    static std::string Status() { return Scene::Find("Status")->Get<Text>()->GetText(); }
    float Scrolled() const { return list->content->AnchoredPosition().y; }

    Ref<ScrollArea> list;
};

}  // namespace

TEST_F(Controls, AButtonLooksPressedAndAnswersOnlyWhileItIsUsable) {
    const Ref<Node> node = Scene::Find("Greet");
    const Ref<CanvasGroup> group = node->Parent()->Add<CanvasGroup>();

    node->Get<Button>()->SetInteractable(false);
    hand.Tap(PointOn(node));
    node->Get<Button>()->SetInteractable(true);
    group->interactable = false;
    hand.Tap(PointOn(node));
    // Both taps went unanswered, the first because of the button's own switch, the second because
    // of the group on its parent.
    EXPECT_EQ(Status(), "Ready");

    group->interactable = true;
    Input::PressFinger(PointOn(node));
    RunFrames();
    EXPECT_NE(node->Get<Graphic>()->tint, kWhite);
    Input::LiftFinger();
    RunFrames();
    EXPECT_EQ(node->Get<Graphic>()->tint, kWhite);
    EXPECT_EQ(Status(), "Hello");
    EXPECT_EQ(Pointer::Selected(), node);
}

TEST_F(Controls, AToggleReportsChangesOnly) {
    const Ref<Toggle> toggle = Scene::FindFirst<Toggle>();
    std::vector<bool> heard;
    toggle->onChange.Listen(toggle, [&](bool on) { heard.push_back(on); });

    Tap(toggle->GetNode());
    EXPECT_TRUE(Scene::Find("Light"));
    toggle->SetOn(true);
    toggle->SetOn(false);
    EXPECT_FALSE(Scene::Find("Light"));
    // SetOn(true) after the tap changes nothing and isn't reported, so two entries stand for three
    // settings.
    EXPECT_EQ(heard, std::vector({true, false}));
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsLimits) {
    const Ref<Slider> slider = Scene::FindFirst<Slider>();
    const Ref<Rect> fill = Scene::Find("Fill")->Get<Rect>();
    slider->SetMax(10);
    slider->SetWholeNumbers(true);

    Drag(slider->GetNode(), {130, 0});
    // A fill of 420 at 7 of 10 means 600 at full width. From the middle, 300 + 130 = 430 gives
    // 7.17, rounded to 7. The next drag ends at 670, past the end, and stops at 10; its vertical
    // part doesn't count.
    EXPECT_EQ(slider->Value(), 7);
    EXPECT_NEAR(fill->Width(), 420, 0.01f);
    Drag(slider->GetNode(), {370, 200});
    EXPECT_EQ(slider->Value(), 10);

    slider->SetMax(0);
    EXPECT_EQ(slider->Value(), 0);
    // An upper limit of 0 leaves no range to divide by, and the fill must still come out as 0.
    EXPECT_EQ(fill->Width(), 0);
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersUpToItsLimit) {
    const Ref<InputField> field = Scene::FindFirst<InputField>();
    field->SetCharacterLimit(5);
    hand.Type("unheard");

    Tap(field->GetNode());
    hand.Type("a\t😀b😀");
    // The tab is dropped. The result fits a limit counted in sixteen-bit units: a, the emoji's two
    // and b make 4, and a second emoji would make 6. It is left out whole rather than cut in half.
    EXPECT_EQ(field->GetText(), "a😀b");
    hand.Strike(Key::Left);
    hand.Strike(Key::Backspace);
    hand.Type("é\nlate");
    // The line break submits the text and ends the editing, so "late" is lost although two more
    // letters would have fitted.
    EXPECT_EQ(Status(), "aéb");
    EXPECT_EQ(field->GetText(), "aéb");

    // A tap near the field's left end puts the caret before the first letter.
    hand.Tap(PointOn(field->GetNode()) - Vec2(290, 0));
    hand.Type(">");
    Tap(Scene::Find("Greet"));
    hand.Type("!");
    EXPECT_EQ(field->GetText(), ">aéb");
}

TEST_F(Controls, ALongLineScrollsWithTheCaret) {
    const Ref<Text> label = Scene::Find("Line")->Get<Text>();
    Tap(Scene::Find("Name"));

    hand.Type("<b>start</b>" + std::string(100, 'm') + "end");
    // The label holds just the stretch of the line around the caret, cut to fit, and shows typed
    // tags as plain letters.
    EXPECT_TRUE(label->GetText().ends_with("mend") && !label->Overflows());
    hand.Strike(Key::Home);
    EXPECT_TRUE(label->GetText().starts_with("<b>start") && !label->Overflows());
}

TEST_F(Controls, AListStaysWhereItIsLeftAndCoastsAfterAFlick) {
    Vec2 reported;
    list->onScroll.Listen(list, [&](Vec2 position) { reported = position; });

    Drag(list->GetNode(), {0, 100});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 100, Pointer::DragThreshold());
    // Position runs from 1 at the top to 0 at the end, so 100 of 280 scrolled reads about 0.64.
    EXPECT_NEAR(reported.y, 1 - Scrolled() / kListRange, 0.001f);

    list->SetVerticalPosition(1);
    Drag(list->GetNode(), {0, 100}, Hand::Release::Moving);
    RunSeconds(4);
    // 300 units a second, at a friction of 2, carry it some 150 further.
    EXPECT_NEAR(Scrolled(), 240, 15);
    EXPECT_EQ(list->Velocity(), Vec2());
}

TEST_F(Controls, AListGivesAtItsEndsAndSpringsBack) {
    Drag(list->GetNode(), {0, -400});
    EXPECT_LT(Scrolled(), -50);
    // Pulled 400 beyond its top, the list follows by less than half of that.
    EXPECT_GT(Scrolled(), -200);
    RunSeconds(1);
    EXPECT_NEAR(list->Position().y, 1, 1e-5f);

    Drag(list->GetNode(), {0, 250}, Hand::Release::Moving);
    RunSeconds(2);
    // The flick would carry it past the end, but it comes to rest exactly there.
    EXPECT_NEAR(Scrolled(), kListRange, 0.01f);

    // Rows that no longer fill the view come to rest at its top.
    for (const char* row : {"Third", "Fourth", "Last"}) {
        Destroy(Scene::Find(row));
    }
    RunSeconds(2);
    // Two rows and a gap take 220 of the 300 in view, so there is nothing left to scroll.
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(Controls, ATouchThatScrollsOrCatchesAListChoosesNoRow) {
    list->SetVerticalPosition(0);
    const Ref<Node> last = Scene::Find("Last");

    Drag(last, {0, -30});
    Drag(last, {0, 30});
    list->SetVerticalPosition(0.5f);
    Drag(list->GetNode(), {0, 100}, Hand::Release::Moving);
    // This touch lands while the list still coasts: it stops the list and isn't passed on as a
    // click, unlike the same tap on a resting list below.
    hand.Tap(PointOn(last));
    EXPECT_EQ(list->Velocity(), Vec2());
    EXPECT_EQ(Status(), "Ready");

    Tap(last);
    EXPECT_EQ(Status(), "Bottom");
}

TEST_F(Controls, TheWheelScrollsAListAndLeavesASliderAlone) {
    for (const char* name : {"List", "Volume"}) {
        Input::TurnWheel(-2, PointOn(Scene::Find(name)));
        RunSeconds(2);
    }
    // Two notches move the list by 160, or 80 each.
    EXPECT_NEAR(Scrolled(), 160, Pointer::DragThreshold());
    EXPECT_EQ(Scene::FindFirst<Slider>()->Value(), 0.2f);
}

}  // namespace vt
