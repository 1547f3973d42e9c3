/*
 * Checks when the prompts for updates and for a full disk appear, and how often. Settings are
 * processed as if a server had sent them, or a handler is called directly; then ShownTitle runs
 * frames and reads the front dialog, and Press or BackOut answers it. An empty title means that no
 * dialog is up.
 */
#include <gmock/gmock.h>

#include "desktop/phone/SimulatedPhone.h"
#include "framework/localization/Localization.h"
#include "game/controller/RemoteSettings.h"
#include "online/CloudKit.h"
#include "platform/storage/StorageError.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using testing::HasSubstr;

class Prompts : public GameTest {
protected:
    Prompts() {
        // The prompts wait for the component. It stays dormant, so that no login begins.
        CloudKit::Instance = Node::CreateDormant("CloudKit")->Add<CloudKit>();
        // Nor does the controller take its first step, which would fetch settings over those of the test.
        game->SetEnabled(false);
    }

    std::string ShownTitle() {
        RunFrames(10);
        return dialogs.Front() != nullptr ? dialogs.Front()->title : "";
    }

    void Press(std::string_view textKey) { dialogs.Answer(Game::localization->Get(textKey)); }

    // Takes the last choice of the front dialog. A failed assertion leaves only this helper, not
    // the test that called it.
    void BackOut() {
        RunFrames(10);
        ASSERT_NE(dialogs.Front(), nullptr);
        dialogs.Answer(std::string(dialogs.Front()->choices.back().label));
    }

    PhoneDialogs& dialogs = SimulatedPhone::Install().dialogs;
};

TEST_F(Prompts, AForcedUpdateComesBackAfterTheStorePage) {
    RemoteSettings::SaveAndProcess(R"({"ForcedUpdateVersionGP":"2.4"})", false);
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(ShownTitle(), "Update Velotrax to version 2.4 to keep racing.");
        Press("UPDATECONFIRM");
        // Confirming opens the store page, and this closes it. The next round must find the prompt
        // again although no new settings have come.
        BackOut();
    }
}

TEST_F(Prompts, ASuggestedUpdateIsOfferedOnceAtATimeAndCanBeSkipped) {
    RemoteSettings::SaveAndProcess(R"({"SuggestedUpdateVersionGP":"2.4"})", false);
    // This notice comes on top of the settings just processed. One skip must clear everything,
    // with no second prompt queued behind the first.
    game->RemoteSettingsUpdated();
    ASSERT_THAT(ShownTitle(), HasSubstr("2.4 is out"));
    Press("UPDATESKIP");
    EXPECT_EQ(ShownTitle(), "");

    // Skipping counts for one prompt only, so a later notice offers the same version again.
    game->RemoteSettingsUpdated();
    EXPECT_THAT(ShownTitle(), HasSubstr("2.4 is out"));
}

TEST_F(Prompts, AProfileFromANewerAppDemandsThatVersion) {
    // The routine runs although the controller is disabled, because it is started by hand.
    game->StartRoutine(game->HandleAppUpdate("3.0(0)"));
    EXPECT_THAT(ShownTitle(), HasSubstr("3.0(0)"));
}

TEST_F(Prompts, OnlyTheFirstFullDiskIsReported) {
    // The same handler gets both kinds of error and tells them apart by type; only the full disk
    // concerns the player.
    game->HandleDiskFullException(StorageError("no permission"));
    EXPECT_EQ(ShownTitle(), "");

    game->HandleDiskFullException(DiskFullError("no room"));
    ASSERT_EQ(ShownTitle(), "Storage error");
    BackOut();
    game->HandleDiskFullException(DiskFullError("no room"));
    EXPECT_EQ(ShownTitle(), "");
}

}  // namespace
}  // namespace vt
