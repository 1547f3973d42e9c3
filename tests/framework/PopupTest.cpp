/*
 * Opens and closes a full-screen page and the shared message box in one popup layer, and checks
 * their order, their actions and what they cover. Most actions append to a trace string, so one
 * comparison pins both their order and how often they ran. Closing has two stages: covered content
 * returns at once, while the layer counts as showing until its fade is over. Tests therefore let
 * time run before they expect a popup to be gone.
 */
#include "framework/popups/CoverableCanvas.h"
#include "framework/popups/PauseScrollAreaCapability.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "platform/core/reflect/Describe.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/HitTest.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

struct PopupProbe : MPBehaviour {
    PopupCapability<PopupProbe> popup;
    PauseScrollAreaCapability scroll;
};

}  // namespace

// Makes both fields known by name, so that the scene text below can fill them in.
VT_CLASS(PopupProbe, MPBehaviour, popup, scroll);

class Popups : public GameTest {
protected:
    // The body runs after the member initializers below, so these two frames already see the
    // spawned scene.
    Popups() { RunFrames(2); }

    void PressBack() {
        Input::PressKey(Key::Escape);
        Input::ReleaseKey(Key::Escape);
        RunFrames(3);
    }

    Ref<Node> screen = Spawn(R"(
        Canvas: {}
        children:
          - {name: Lobby, CoverableCanvas: {}}
          - use: screens/popups/layer
            children:
              - name: Page
                Canvas: {}
                Image: {}
                PopupProbe:
                  popup: {coversFullScreen: true, isFullScreen: true, noEscape: true}
                  scroll: {ScrollArea: ., PausedVNormalizedPosition: 1}
                ScrollArea: {content: Long}
                children: [{name: Long, Rect: {anchor: TopEdge, height: 9000}}]
    )");
    // Members are initialized in the order they are declared, so these lookups have to stay below
    // the screen they search.
    Ref<PopupSystem> layer = screen->GetInChildren<PopupSystem>();
    Ref<PopupProbe> page = screen->GetInChildren<PopupProbe>();
    Ref<PopupSimpleMessage> message = Singleton<PopupSimpleMessage>::Instance();
    std::string trace;

    /// The popup that a tap in the middle of the screen reaches.
    std::string TopmostInTheMiddle() {
        RunFrames();
        // The first hit is the graphic in front. If it belongs to neither popup, its path is
        // returned, so a failed check names what was in the way.
        const std::vector<Ref<Graphic>> hits = GraphicsAt(Screen::Size() / 2.f);
        if (hits.empty()) {
            return "nothing";
        }
        const Node& hit = hits.front()->GetNode();
        return hit.IsWithin(message->GetNode()) ? "message" : hit.IsWithin(page->GetNode()) ? "page" : hit.Path();
    }
};

TEST_F(Popups, CloseTogetherAndRunEachHideActionOnce) {
    page->popup.HideDelegate = [&] { trace += "page "; };
    page->popup.Show();
    // The second Show finds the page already open and must not register the hide action again:
    // "page" appears once in the trace.
    page->popup.Show();
    EXPECT_FALSE(screen->GetInChildren<CoverableCanvas>()->IsVisible());
    ShowMessage({.onClose = [&](bool confirmed) { trace += confirmed ? "yes" : "no"; }});

    // While the page with noEscape is open, Back runs no hide action. At the end of this test the
    // message stands alone, and the same key closes it.
    PressBack();
    EXPECT_EQ(trace, "");

    layer->HideAllPopups();
    EXPECT_TRUE(screen->GetInChildren<CoverableCanvas>()->IsVisible());
    EXPECT_TRUE(PopupSystem::ShowingPopup()) << "the layer is still fading";
    RunSeconds(1);
    // The message closes without being confirmed, so its action receives false and adds "no".
    EXPECT_EQ(trace, "page no");
    EXPECT_FALSE(PopupSystem::ShowingPopup());

    ShowMessage({});
    PressBack();
    EXPECT_FALSE(message->popup.canvas->IsEnabled());
}

TEST_F(Popups, ThePopupShownLastLiesOverThoseOpenWhereverItStandsInTheLayer) {
    // The message stands before the page in the layer, as in every scene.
    page->popup.Show();
    ShowMessage({});
    EXPECT_EQ(TopmostInTheMiddle(), "message");

    // No frame runs before the popups are shown again, so both reopen during their fade. The order
    // has to follow the latest Show and not the earlier one.
    layer->HideAllPopups();
    ShowMessage({});
    page->popup.Show();
    EXPECT_EQ(TopmostInTheMiddle(), "page");
}

TEST_F(Popups, AReservationKeepsOthersOutForTenFrames) {
    PopupSystem::ReserverPopup(typeid(PopupProbe));
    // Nine frames are the last at which the message is still kept out; the single frame further
    // down completes the ten.
    RunFrames(9);
    ShowMessage({});
    EXPECT_FALSE(PopupSystem::ShowingPopup());
    RunFrames();
    ShowMessage({});
    EXPECT_TRUE(PopupSystem::ShowingPopup());
}

TEST_F(Popups, AFollowUpMessageKeepsItsActionsAndTheFirstHearsOfItsOwnClose) {
    // Runs as the action of the first message, and so fills the same message object with a new
    // request while the first is still closing.
    const auto second = [&] {
        ShowMessage({.action = [&] { trace += "second "; }, .onClose = [&](bool) { trace += "closed "; }});
    };
    ShowMessage({.action = second, .onClose = [&](bool confirmed) { trace += confirmed ? "first " : "refused "; }});

    message->OnClick();
    RunSeconds(1);
    // The close of the first message must not take the second one down with it, even after a full
    // second.
    EXPECT_TRUE(message->popup.canvas->IsShown());
    message->OnClick();
    // A double click counts once: the trace holds "second" and "closed" a single time each.
    message->OnClick();
    RunFrames(2);
    EXPECT_EQ(trace, "first second closed ");
}

TEST_F(Popups, EveryMessageGetsRoomForItsOwnText) {
    // One line takes a height of 150, and forty lines stop at 500 and scroll. The third case
    // repeats the first to show that a short text does not inherit the tall box.
    for (const auto& [lines, height] : {std::pair{1, 150}, {40, 500}, {1, 150}}) {
        std::string text = "Line";
        for (int i = 1; i < lines; ++i) {
            text += "\nLine";
        }
        ShowMessage({.message = text});
        // No frame runs after ShowMessage, so the call itself has to measure the text.
        EXPECT_EQ(message->MessageRect->Height(), height);
        EXPECT_EQ(message->ScrollRect->vertical, lines > 1);
    }
}

TEST_F(Popups, AMessageReadsFromTheUpperLeftUnlessItsRequestNamesAnAlignment) {
    struct Case {
        const char* what;
        SimpleMessage request;
        TextAlign align;
    };
    const Case cases[] = {
        {"a wait",
         {.type = SimpleMessage::Layout::SpeedUp, .lastTime = GamePlayer::Now(), .refreshTime = 60},
         TextAlign::TopLeft},
        {"a gem price", {.type = SimpleMessage::Layout::GemsOrAdvert, .gemPrice = 20}, TextAlign::TopLeft},
        {"a reward list", {.button = "OK", .rewards = {UniAmount::Currency("HardCurrency", 5)}}, TextAlign::TopLeft},
        {"a notice", {.button = "OK", .anchor = TextAlign::Center}, TextAlign::Center},
        // The popup keeps no alignment from the request before.
        {"a rule text", {.button = "OK", .anchor = TextAlign::TopLeft}, TextAlign::TopLeft},
    };
    for (const auto& [what, request, align] : cases) {
        ShowMessage(request);
        EXPECT_EQ(message->Message->Style().align, align) << what;
    }
}

TEST_F(Popups, AWaitCostsAGemForEachStartedSixSecondsAndClosesWhenItIsOver) {
    ShowMessage({.type = SimpleMessage::Layout::SpeedUp, .lastTime = GamePlayer::Now(), .refreshTime = 61});
    // 61 seconds hold ten full spans of six and one started span, hence 11 gems.
    EXPECT_EQ(message->PriceText->GetText(), "11");

    // 56.1 of the 61 seconds are over after this, and the 4.9 left cost one gem. The seven seconds
    // that follow pass the end.
    AdvanceClock(55);
    RunSeconds(1.1f);
    EXPECT_EQ(message->PriceText->GetText(), "1");
    RunSeconds(7);
    EXPECT_FALSE(PopupSystem::ShowingPopup());
}

TEST_F(Popups, APausedScrollAreaComesBackWhereItWas) {
    ScrollArea& area = *page->scroll.ScrollArea;
    area.SetVerticalPosition(0.25f);
    // Pausing moves the area to position 1, the value set in the scene text, so the 0.25 has to be
    // remembered for the restore.
    page->scroll.PauseScrollArea();
    EXPECT_NEAR(area.Position().y, 1, 0.001f);

    page->scroll.RestoreScrollArea();
    RunFrames();
    EXPECT_NEAR(area.Position().y, 0.25f, 0.001f);
    EXPECT_TRUE(area.IsEnabled());
}

}  // namespace vt
