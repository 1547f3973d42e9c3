/*
 * Plays the native side of the phone: it sends the game messages by method name and checks what
 * they change in the game and which dialogs come up. The simulated phone shows the native popups
 * as well, and the tests answer them by the label of a choice. Since errors are appended to one
 * text on the game, a test clears that text before it compares it.
 */
#include <gmock/gmock.h>

#include "desktop/phone/NativeMessages.h"
#include "desktop/phone/SimulatedPhone.h"
#include "framework/localization/Localization.h"
#include "online/CloudKit.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class PhoneMessages : public GameTest {
protected:
    std::string FrontTitle() {
        RunFrames(2);
        return phone.dialogs.Front() != nullptr ? phone.dialogs.Front()->title : "";
    }

    SimulatedPhone& phone = SimulatedPhone::Install();
};

TEST_F(PhoneMessages, TheGameTakesEveryMessageOfTheNativeSideByName) {
    // The sender knows these methods only as text. Renaming one, or leaving it out of the
    // reflected methods, would still compile, so this list has to notice it.
    for (const std::string_view method : {"APNDeviceToken", "InitCallback", "OnHideGame", "CloudKitError", "FAQ",
                                          "ReportName", "OnReceivedMemoryWarning", "RemoteSettingsUpdated"}) {
        EXPECT_NE(Method::Find(*reflect::FindClass(typeid(Game)), method), nullptr) << method;
    }
    EXPECT_FALSE(SendToGame("NoSuchMessage"));

    game->cloudkitErrors.clear();
    SendToGame("CloudKitError", "The cloud is full");
    EXPECT_EQ(game->cloudkitErrors, "The cloud is full\n");

    SendToGame("OnHideGame", "false");
    // The argument arrives as text: "false" stops the time and "true" lets it run again.
    EXPECT_EQ(Time::Scale(), 0);
    SendToGame("OnHideGame", "true");
    EXPECT_EQ(Time::Scale(), 1);

    SendToGame("ReportName", "ignored");
    EXPECT_EQ(FrontTitle(), Game::localization->Get("REPORTNAME"));
}

TEST_F(PhoneMessages, TheSupportScreenLeadsToTheHelpPageAndToReportingAName) {
    const auto openSupportScreen = [&] {
        // The help and report choices answered below are not among the labels given to the popup.
        // Their texts are set before it opens.
        CloudKit::SetLocalizations();
        phone.native.SystemPopup({.title = "Support", .ok = "Send", .cancel = "Cancel", .multilineInput = true});
    };

    openSupportScreen();
    phone.dialogs.Answer(Game::localization->Get("READFAQ"));
    // To whoever waits for the popup, a detour to the help page looks like a cancel: the wait is
    // over and there is nothing to send.
    EXPECT_FALSE(phone.native.SystemPopupWaiting());
    EXPECT_EQ(phone.native.SystemPopupResult(), AndroidImpl::kCancel);
    ASSERT_NE(phone.dialogs.Front(), nullptr);
    EXPECT_EQ(phone.dialogs.Front()->text, Game::localization->Get("FAQURL"));
    phone.dialogs.Answer("Close");

    openSupportScreen();
    phone.dialogs.Answer(Game::localization->Get("REPORTNAME"));
    EXPECT_EQ(FrontTitle(), Game::localization->Get("REPORTNAME"));
}

TEST_F(PhoneMessages, AFailingServiceOfThePhoneLeavesItsErrorForTheDebugPopup) {
    game->cloudkitErrors.clear();
    // The fail callback does nothing, so the error text must come from the dialogs themselves,
    // built from the app's name and the title.
    phone.dialogs.Ask({.app = "WeChat", .title = "Login"}, {.goAhead = "Authorise", .fail = [] {}});
    phone.dialogs.Answer("Fail");
    EXPECT_EQ(game->cloudkitErrors, "WeChat: Login failed\n");
}

}  // namespace
}  // namespace vt
