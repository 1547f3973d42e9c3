/*
 * Drives the lobby's page swiper with simulated fingers and checks where it comes to rest. The
 * lobby opens on MainPage, and the pages lie in a row 750 units wide each, so a test's travel
 * decides whether a page turns. Speed at release matters as well, which is why some drags end
 * moving and others at rest. Further tests cover what shares the touch or follows the page:
 * buttons, lists, popups, the tab bar and league locks.
 */
#include "framework/component/Singleton.h"
#include "framework/popups/PopupSystem.h"
#include "lobby/navigation/BottomBarUI.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/input/Input.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

constexpr Vec2 kMiddle{375, 700};

class Swiper : public LobbyTest {
protected:
    Swiper() { EnterLobby(); }

    // Drags, gives the swiper a second to settle and returns the page it rests on. Successive
    // calls continue from that page.
    std::string PageAfter(Vec2 from, Vec2 travel, Hand::Release release = Hand::Release::AtRest) {
        hand.Drag(from, travel, release);
        RunSeconds(1);
        EXPECT_TRUE(swiper->IsSnapped());
        return swiper->SnappedPageName();
    }
};

TEST_F(Swiper, FlicksToANeighbourButNotPastTheEnd) {
    // Dragging right goes to the previous page. The third flick starts on the first page and has
    // to spring back to it.
    for (const char* page : {"DeckPage", "ShopPage", "ShopPage"}) {
        EXPECT_EQ(PageAfter({200, 700}, {250, 0}, Hand::Release::Moving), page);
    }
}

TEST_F(Swiper, GlidesToTheNearestPageFromAFingerAtRest) {
    // Half a page is 375 units: 300 falls back to MainPage, 450 goes on to the next. The first
    // case ends where the second has to start.
    for (const auto& [travel, page] : {std::pair{-300.0f, "MainPage"}, {-450.0f, "ChallengePage"}}) {
        Input::PressFinger({700, 700});
        RunFrames(2);
        Input::MoveFinger({700 + travel, 700});
        // Holding still for a second uses up the finger's speed, so only the distance counts at
        // the lift.
        RunSeconds(1);
        Input::LiftFinger();
        RunSeconds(1);
        EXPECT_EQ(swiper->SnappedPageName(), page);
        EXPECT_TRUE(swiper->IsSnapped());
    }
    // A page out of sight has its canvas switched off.
    EXPECT_FALSE(NodeAt("MainPage")->Get<Canvas>()->IsEnabled());
}

TEST_F(Swiper, ASwipeFromAButtonDoesNotPressIt) {
    hand.Drag(NodeAt("MainPage/League")->Get<Rect>()->ScreenBox().Center(), {60, 0});
    RunSeconds(1);
    EXPECT_FALSE(PopupSystem::ShowingPopup());
}

TEST_F(Swiper, AListKeepsTheTouchThatScrollsItAndRewindsOutOfSight) {
    // Makes the content taller than the list, since there would be nothing to scroll otherwise.
    NodeAt("DeckPage/List/Rows/Heading")->Get<Rect>()->SetHeight(4000);
    swiper->ScrollTo("DeckPage", 0);
    RunFrames(2);

    Input::PressFinger({100, 300});
    // The first 300 units go upwards and give the touch to the list. The 600 sideways that follow
    // would turn the page if the swiper could still take it over.
    for (const Vec2& point : {Vec2(100, 300), {100, 400}, {100, 500}, {100, 600}, {400, 600}, {700, 600}}) {
        Input::MoveFinger(point);
        RunFrames(2);
    }
    Input::LiftFinger();
    RunSeconds(1);
    const Ref<ScrollArea> list = NodeAt("DeckPage/List")->Get<ScrollArea>();
    EXPECT_EQ(swiper->SnappedPageName(), "DeckPage");
    // A position of 1 is the top of the list, so anything lower means that it scrolled.
    EXPECT_LT(list->Position().y, 0.98f);

    swiper->ScrollTo("MainPage");
    RunSeconds(1);
    EXPECT_FLOAT_EQ(list->Position().y, 1);
}

TEST_F(Swiper, StaysPutUnderAPopupAndForAnUnknownPage) {
    swiper->ScrollTo("Nowhere");
    EXPECT_FALSE(swiper->IsScrolling());

    // Opens a popup. The flick after it would turn the page if the swiper still listened.
    lobby->OnZone();
    EXPECT_EQ(PageAfter(kMiddle, {-350, 0}, Hand::Release::Moving), "MainPage");
}

TEST_F(Swiper, TheTabBarFollowsAndFillsItsWidth) {
    const BottomBarUI& bar = *Singleton<BottomBarUI>::Instance();
    const auto width = [&](int tab) { return bar.items[tab]->GetNode().Get<Rect>()->Width(); };
    // The selected tab is twice as wide as the others: 250 + 4 * 125 fills the 750 units. The sum
    // must hold for whichever tab is selected.
    EXPECT_FLOAT_EQ(width(2), 250);

    bar.items[4]->OnTap();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(width(2), 125);
    EXPECT_FLOAT_EQ(width(4), 250);
    EXPECT_NEAR(bar.items[4]->GetNode().Get<Rect>()->ScreenBox().max.x, 750, 1);
}

TEST_F(Swiper, LocksPagesUntilTheirLeague) {
    EXPECT_EQ(TextAt("ChallengePage/Lock/Reason"), "Unlocks at League 3");
    EXPECT_FALSE(IsShown("ChallengePage/List"));

    SetLeague(3);
    Redraw();
    EXPECT_FALSE(IsShown("ChallengePage/Lock"));
    EXPECT_TRUE(IsShown("ChallengePage/List"));
    EXPECT_TRUE(IsShown("SocialPage/Lock"));
}

}  // namespace
}  // namespace vt
