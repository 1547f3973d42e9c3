/*
 * Works the settings popup against a simulated server and phone. Tests call the button handlers
 * directly, fill in the phone's dialogs with Answer and let RunOnline carry the requests there and
 * back. Results are read from the profile, the popup's texts, the staff chat and the dialog at the
 * front, where a null dialog means that nothing was asked or shown.
 */
#include <functional>

#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "game/localdata/LowImportantData.h"
#include "lobby/PopupDebugs.h"
#include "lobby/PopupSettings.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/ui/graphics/Text.h"
#include "social/InboxMessage.h"
#include "tests/support/CloudTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public CloudTest {
protected:
    // The player is already signed in here, because member initialisers run before this body. The
    // language is fixed before the popup opens, since the tests compare English texts.
    SettingsTest() {
        player->Name = "Ann";
        player->Language = Lang::English;
        Game::RefreshLanguage();
        Spawn("{Canvas: {}, children: [{name: Popups, use: [screens/popups/layer, screens/settings/popups]}]}");
        RunOnline(1);
        ShowPopup<PopupSettings>(player);
    }

    static PopupSettings& Settings() { return *Singleton<PopupSettings>::Instance(); }
    std::vector<std::string> SupportChat() { return server.gateway.StaffMessages("SupportCN"); }

    void SendTicket(const std::string& problem) {
        Settings().OnSupportTicket();
        Answer("Send", problem);
        RunOnline(3);
    }

    std::shared_ptr<GamePlayer> player = PlayAs("ann");
};

TEST_F(SettingsTest, ATicketReachesTheStaffAndItsAnswerTheInbox) {
    // An empty problem files no ticket, and the popup must still give the input back.
    SendTicket("");
    EXPECT_THAT(player->SupportTicket, IsEmpty());
    EXPECT_FALSE(Settings().BlockInput->IsActive());

    SendTicket("It's \"stuck\"\tat C:\\new");
    ASSERT_EQ(player->SupportTicket, "1");
    // The apostrophe, the quotes and the tab each become a space, while the backslash stays. That
    // is why there are two spaces on either side of "stuck". The player's name, ID, edition and
    // platform follow.
    EXPECT_THAT(SupportChat(), ElementsAre("It s  stuck  at C:\\new Ann (ann) CNVersion Android"));
    Answer("OK");
    EXPECT_EQ(Settings().SupportTicketText->GetText(), "Check for reply");

    // No answer has come yet. The silent check says nothing about that, while the same check from
    // the button opens a dialog that has to be closed.
    Settings().StartRoutine(PopupSettings::SupportTicket(/*silent=*/true));
    RunOnline(3);
    EXPECT_EQ(phone.dialogs.Front(), nullptr);
    Settings().OnSupportTicket();
    RunOnline(3);
    Answer("Close");

    // The letters are counted first, so the test does not depend on what the inbox already holds.
    const size_t letters = player->Inbox.size();
    AdvanceClock(60);
    Settings().OnSupportTicket();
    RunOnline(3);
    EXPECT_THAT(player->SupportTicket, IsEmpty());
    ASSERT_EQ(player->Inbox.size(), letters + 1);
    EXPECT_THAT(player->Inbox.back()->Message, testing::StartsWith("Support\nThank you!"));
}

TEST_F(SettingsTest, TheButtonStartsNoSecondTicketWhileTheFirstIsTyped) {
    Settings().OnSupportTicket();
    RunOnline(1);
    Settings().OnSupportTicket();
    // One Cancel has to clear the phone; a second prompt would still be at the front.
    Answer("Cancel");

    EXPECT_EQ(phone.dialogs.Front(), nullptr);
}

TEST_F(SettingsTest, AnAnswerPaysItsGemsOnceAndRemembersTheTicketAcrossAReset) {
    player->SupportTicket = "7";
    player->AccessToken = "token";
    player->Trophies = 500;
    PopupSettings::ApplyAnswer({.Resolved = 1, .Gems = 5000, .WsdxaBehjrha = true, .ForceTrophies = true});

    // Read through Game::gamePlayer, because the reset may leave the earlier pointer on the old
    // profile.
    const GamePlayer& fresh = *Game::gamePlayer;
    // Dividing by 1000 ignores a small starting balance: 5000 gems plus anything below 1000 gives
    // 5. The trophies fall to 0, while the access token survives.
    EXPECT_EQ(std::tuple(fresh.Trophies, fresh.AccessToken, fresh.HardCurrency / 1000), std::tuple(0, "token", 5));
    EXPECT_THAT(fresh.GemRefunds, ElementsAre("7"));
    EXPECT_EQ(fresh.Inbox.back()->Message, "Support\nWe have sent you 5000 gems.");
    // The gems went straight to the balance, so the letter must carry no reward that could pay
    // them again.
    EXPECT_THAT(fresh.Inbox.back()->Rewards, IsEmpty());
}

TEST_F(SettingsTest, AGiftCodePaysOnceHoweverItIsSpelled) {
    player->Inbox.clear();
    // The first code is unknown and brings nothing. The other two are one code in different case,
    // so a single letter is expected.
    for (const char* code : {"nonsense", "welcome", "WELCOME"}) {
        Settings().OnSupportCode();
        Answer("OK", code);
        RunOnline(3);
    }

    ASSERT_EQ(player->Inbox.size(), 1);
    EXPECT_EQ(player->Inbox[0]->Rewards.at(0).amount, 50);
}

// Taps each switch twice, from on to off and back. Sound and music count as on only when the
// profile and the actual volume agree, and quality is on when the reduced setting is off.
TEST_F(SettingsTest, EachSwitchFlipsItsSettingAndTheGameFollowsAtOnce) {
    struct Row {
        void (PopupSettings::*tap)();
        std::function<bool()> isOn;
    };
    const std::vector<Row> rows = {
        {&PopupSettings::OnSound, [&] { return player->SoundOn && Audio::SoundVolume() == 1; }},
        {&PopupSettings::OnMusic, [&] { return player->MusicOn && Audio::MusicVolume() == 1; }},
        {&PopupSettings::OnVibration, [&] { return player->VibrationOn; }},
        {&PopupSettings::OnUnitSystem, [&] { return player->MetricSystem; }},
        {&PopupSettings::OnQuality, [] { return !Game::lowImportantData->ReducedQuality; }},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].isOn()) << i;
        (Settings().*rows[i].tap)();
        RunFrames();
        EXPECT_FALSE(rows[i].isOn()) << i;
        (Settings().*rows[i].tap)();
        RunFrames();
        EXPECT_TRUE(rows[i].isOn()) << i;
    }

    for (const int32_t mode : {0, 1, 2}) {
        Settings().OnControls();
        EXPECT_EQ(player->ControlMode, mode);
    }
}

TEST_F(SettingsTest, NotificationsReadOnOnlyWhereThePhoneLetsThemArrive) {
    using Platform = Device::Platform;
    struct Case {
        bool china;
        Platform platform;
        bool phoneAllows;
        std::string shown;
    };
    // The first case is off although the phone allows notifications, because edition and platform
    // rule them out. The last is off because of the phone alone.
    for (const auto& [china, platform, phoneAllows, shown] : {
             Case{true, Platform::Android, true, "Notifications: Off"},
             Case{true, Platform::IOS, true, "Notifications: On"},
             Case{false, Platform::Android, true, "Notifications: On"},
             Case{false, Platform::Android, false, "Notifications: Off"},
         }) {
        Game::settings().CNVersion = china;
        Device::Current().platform = platform;
        phone.native.allowsNotifications = phoneAllows;
        Settings().ReAssign();
        EXPECT_EQ(Settings().NotificationsText->GetText(), shown) << china << " " << phoneAllows;
    }
}

// The China edition on Android has no push service, so its switch always leads to the phone's settings.
TEST_F(SettingsTest, NotificationsThatCannotArriveLeadToThePhoneSettings) {
    // The other notification test changes the edition; this one depends on the fixture's defaults
    // and stops here if they differ.
    ASSERT_TRUE(Game::settings().CNVersion && Device::IsAndroid() && phone.native.allowsNotifications);
    Settings().OnNotications();
    // The player's wish stays on: the tap opens the phone's settings instead of flipping it.
    EXPECT_TRUE(player->APN);
    ASSERT_TRUE(phone.dialogs.Front());
    EXPECT_EQ(phone.dialogs.Front()->app, "Settings");
}

TEST_F(SettingsTest, NotificationsThatCanArriveCanBeSwitchedOff) {
    Game::settings().CNVersion = false;
    Settings().ReAssign();
    EXPECT_EQ(Settings().NotificationsText->GetText(), "Notifications: On");

    Settings().OnNotications();
    EXPECT_FALSE(player->APN);
    EXPECT_EQ(Settings().NotificationsText->GetText(), "Notifications: Off");
    EXPECT_EQ(phone.dialogs.Front(), nullptr);
}

TEST_F(SettingsTest, DiagnosticsListTheirValuesOnceEvenWithoutCarCaps) {
    PopupDebugs& diagnostics = *Singleton<PopupDebugs>::Instance();
    diagnostics.Assign({});
    Game::settings().CarCaps.clear();
    player->LastResults = {true, false, true};
    // The second assignment must reuse the texts of the first, or the count below would exceed 6.
    // It also finds no car caps, which leaves the first text empty.
    diagnostics.Assign({});
    RunOnline();

    EXPECT_EQ(diagnostics.TextTemplate->GetNode().Parent()->GetAllInChildren<Text>().size(), 6);
    EXPECT_EQ(diagnostics.Texts[0]->GetText(), "");
    // The results true, false, true read as "b", "p", "b" in the same order.
    EXPECT_EQ(diagnostics.Texts[3]->GetText(), "bpb");

    diagnostics.SaveReport();
    RunOnline();
    EXPECT_THAT(SupportChat(), ElementsAre("Account report: Ann (ann) CNVersion Android"));
}

}  // namespace
}  // namespace vt
