/*
 * Tests how the text of an inbox message yields a link, first by calling FindLink directly and
 * then through the spawned popup. The popup test taps the link button with a simulated hand and
 * reads the outcome from the dialogs of the simulated phone.
 */
#include <gtest/gtest.h>

#include "desktop/phone/SimulatedPhone.h"
#include "framework/component/Singleton.h"
#include "social/InboxMessage.h"
#include "social/PopupInboxMessage.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Hand.h"
#include "tools/playtest/Sight.h"

namespace vt {
namespace {

TEST(InboxLink, IsTheFirstWebAddressUpToABlank) {
    struct Case {
        const char* text;
        const char* link;
    };
    // A line break, a tab and a space all end or precede an address. Text without an address gives
    // an empty string, not a null or an error.
    for (const auto [text, link] : {
             Case{"Patch notes\nRead https://example.invalid/notes now", "https://example.invalid/notes"},
             Case{"Thanks!\nhttp://example.invalid/a", "http://example.invalid/a"},
             Case{"Tabbed\nhttp://example.invalid/b\tthen more", "http://example.invalid/b"},
             // An earlier "http" that is not an address must not become the start of the link.
             Case{"The httpd log\nsays http://example.invalid/c", "http://example.invalid/c"},
             Case{"No address, only http and https", ""},
         }) {
        EXPECT_EQ(PopupInboxMessage::FindLink(text), link) << text;
    }
}

class InboxMessagePopup : public GameTest {
protected:
    InboxMessagePopup() { RunFrames(2); }

    SimulatedPhone& phone = SimulatedPhone::Install();
    Ref<Node> screen = Spawn(R"(
        Canvas: {}
        children:
          - use: screens/popups/layer
            children: [{name: PopupInboxMessage, use: screens/social/PopupInboxMessage}]
    )");
    // Has to stay below the screen: members are initialised in the order of declaration, and this
    // instance comes from the tree spawned there.
    Ref<PopupInboxMessage> popup = Singleton<PopupInboxMessage>::Instance();
    Hand hand{[this] { RunFrames(); }};
};

TEST_F(InboxMessagePopup, KeepsTheLinkButtonInPlaceAndOpensOnlyAnAddress) {
    struct Case {
        const char* text;
        const char* opened;  ///< null for nothing
    };
    // Empty until the first case has been aimed at. The comparison below then sets that point
    // against itself, so it is the second case, the message without a link, that shows the button
    // has not moved.
    std::optional<Vec2> place;
    for (const auto [text, opened] : {
             Case{"Patch notes\nRead https://example.invalid/notes now", "https://example.invalid/notes"},
             Case{"Thanks!\nNothing to read elsewhere.", nullptr},
         }) {
        ShowPopup<PopupInboxMessage>(std::make_shared<InboxMessage>(InboxMessage{.Message = text}));
        RunSeconds(1);

        const Aim aim = Aim::ToTap(*popup->GetNode().Find("Card/Body/Buttons/Link"));
        ASSERT_TRUE(aim) << text << ": " << aim.obstacle;
        EXPECT_EQ(aim.point, place.value_or(aim.point)) << text;
        place = aim.point;

        hand.Tap(aim.point);
        const PhoneDialog* browser = phone.dialogs.Front();
        // Null stands for "nothing" on both sides, so that a missing dialog matches a case that
        // opens none, and a failure prints readable text.
        EXPECT_EQ(browser ? browser->text : "nothing", opened ? opened : "nothing") << text;
        if (browser) {
            // The dialog is closed so that the next case, which expects none, does not find this
            // one at the front.
            phone.dialogs.Answer("Close");
        }
        popup->popup.popupSystem->HideAllPopups();
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace vt
