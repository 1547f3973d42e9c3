/*
 * Checks how a profile moves between device and cloud: the first fetch, merging, uploads,
 * failures, logout and deletion. Store and Stored talk to the gateway directly and PlaySaved
 * prepares the local side, so a test sets up both before RunOnline lets the cloud routines work.
 * The outcome is read from the current player, from the status and from ProcessingSave, the flag
 * that marks a fetch or an upload under way.
 */
#include <gmock/gmock.h>

#include "framework/compression/Compression.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/localdata/LowImportantData.h"
#include "online/AWSServer.h"
#include "online/Backup_GamePlayer.h"
#include "online/login/AccountPopup.h"
#include "platform/core/json/Json.h"
#include "platform/net/Reachability.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/CloudTest.h"

namespace vt {
namespace {

// For tests in which the game must upload by itself, which it does with a delay. Tests that call
// SavePlayerProfile themselves do not need this wait.
constexpr float kLongestUploadWait = 70;

class CloudSave : public CloudTest {
protected:
    // Builds a profile in the form the gateway keeps: the player as JSON, compressed.
    static Bytes Copy(const std::string& id, const std::string& name, int64_t actionCounter) {
        const std::shared_ptr<GamePlayer> player = GamePlayer::CreateNew();
        player->CloudKitID = id;
        player->Name = name;
        player->ActionCounter = actionCounter;
        return Compression::Compress(Json::Write(*player));
    }

    // The upload's own counter is 0 whatever the copy holds, so the merge tests depend on the
    // ActionCounter inside the profile.
    void Store(const std::string& id, Bytes copy) {
        ResultOf<bool>(AWSServer::SaveProfile(id, 0, std::move(copy), [](bool) {}));
    }

    // Null means that the gateway has nothing under this ID. The call must succeed, since the
    // result is read either way, so the gateway has to be answering.
    std::shared_ptr<GamePlayer> Stored(const std::string& id) {
        const auto result = ResultOf<AWSServer::CloudSaveResult>(AWSServer::LoadProfile(id, "", false));
        return result->data.empty() ? nullptr : GamePlayer::LoadOrCreate(ByteView(result->data));
    }

    // The call to Save is what sets this apart from PlayAs: a profile that was saved on the device
    // is merged with the cloud's by its action counter, while one that never was is replaced.
    static std::shared_ptr<GamePlayer> PlaySaved(const std::string& id, int64_t actionCounter) {
        const std::shared_ptr<GamePlayer> player = PlayAs(id);
        player->Name = "Local";
        player->ActionCounter = actionCounter;
        player->Save();
        return player;
    }
};

TEST_F(CloudSave, ANewAccountIsUploaded) {
    PlaySaved("ann", 5);
    RunOnline(kLongestUploadWait);

    EXPECT_EQ(Stored("ann")->Name, "Local");
    EXPECT_NE(Game::lowImportantData->LastCloudSave, 0);
    EXPECT_FALSE(CloudKit::ProcessingSave);
}

TEST_F(CloudSave, ReplacesAProfileThatThisDeviceNeverSaved) {
    Store("ann", Copy("ann", "Cloud", 1));
    // The counter of 900 is far above the cloud's 1, yet the cloud's profile wins, because this
    // one was never saved here.
    PlayAs("ann")->ActionCounter = 900;
    RunOnline();

    EXPECT_EQ(Game::gamePlayer->Name, "Cloud");
    EXPECT_TRUE(Game::gamePlayer->CheckedCloudKit);
    EXPECT_EQ(Scene::Name(), "MetaGame");
}

TEST_F(CloudSave, MergesWithASavedProfileByTheActionCounter) {
    // 400 is behind the local 500, so the local profile stays; the 600 stored further down is
    // ahead and is taken over.
    Store("ann", Copy("ann", "Behind", 400));
    const std::shared_ptr<GamePlayer> player = PlaySaved("ann", 500);
    RunOnline();
    EXPECT_EQ(player->Name, "Local");

    Store("ann", Copy("ann", "Ahead", 600));
    cloud->StartRoutine(cloud->CheckCloudkitSave());
    RunOnline();
    EXPECT_EQ(player->Name, "Ahead");
    // The newer copy is read into the existing player object, so pointers held elsewhere still
    // lead to the current player.
    EXPECT_EQ(Game::gamePlayer, player);
}

TEST_F(CloudSave, SwitchesToTheAccountOfTheCopyAndLeavesTheOldOneAlone) {
    PlaySaved("ann", 500);
    RunOnline();
    // Bob's counter of 1 is below ann's 500, but counters are compared within one account, so the
    // switch happens all the same.
    CloudKit::LoadPlayerProfileCallback(0, "bob", Copy("bob", "Bob", 1));
    RunOnline();

    EXPECT_EQ(Game::gamePlayer->CloudKitID, "bob");
    EXPECT_EQ(Game::gamePlayer->Name, "Bob");
    EXPECT_EQ(GamePlayer::LoadOrCreate("ann")->Name, "Local");
}

TEST_F(CloudSave, AnUnreadableCopyIsKeptAndReplacesNothing) {
    ExpectError("cloud");
    Store("ann", ToBytes("damaged"));
    const std::shared_ptr<GamePlayer> player = PlayAs("ann");
    RunOnline();

    EXPECT_EQ(Game::gamePlayer, player);
    // The damaged bytes are kept as they came, under a key with the player's ID, and the current
    // player object stays in place.
    EXPECT_EQ(SettingsStore::GetString("BackupSave|ann|cloud"), "damaged");
}

TEST_F(CloudSave, AFetchThatEndsAfterALogoutIsDropped) {
    Store("ann", Copy("ann", "Cloud", 1));
    PlayAs("ann");
    // Runs just far enough to leave the fetch under way; the assertion below makes sure of it, as
    // the logout would otherwise interrupt nothing.
    RunFrames();
    ASSERT_TRUE(CloudKit::ProcessingSave);

    CloudKit::OnLogout();
    RunOnline();
    EXPECT_EQ(Game::gamePlayer, nullptr);
    // The dropped fetch must still clear the flag, because a later logout waits while it is set.
    EXPECT_FALSE(CloudKit::ProcessingSave);
}

TEST_F(CloudSave, OnlyTheGlobalEditionRepeatsAFailedFetch) {
    ExpectError("AWS LoadProfile break");
    const std::shared_ptr<GamePlayer> player = PlayAs("ann");

    // The order matters, because both rounds share one player: the first must leave
    // CheckedCloudKit false and the second sets it. The other way round, it would already be true
    // when the China edition is checked.
    for (const bool isChina : {true, false}) {
        Game::settings().CNVersion = isChina;
        server.gateway.isRefusing = true;
        cloud->StartRoutine(cloud->CheckCloudkitSave());
        // The error status is still there after 3.9 seconds and gone one second later. The gateway
        // answers again in between, so a repeated fetch succeeds.
        RunOnline(3.9f);
        EXPECT_EQ(cloud->status, CloudKit::Status::ERROR);

        server.gateway.isRefusing = false;
        RunOnline(1);
        EXPECT_EQ(cloud->status, CloudKit::Status::LOGGEDIN);
        EXPECT_EQ(player->CheckedCloudKit, !isChina);
    }
}

TEST_F(CloudSave, APhoneWithoutANetworkFailsItsCallsWithoutAnError) {
    // The same refusal is expected to log an error in the test above; with the network reported as
    // gone, none is expected.
    Reachability::Set(false);
    server.gateway.isRefusing = true;
    PlayAs("ann");
    RunOnline(3.9f);
    EXPECT_EQ(cloud->status, CloudKit::Status::ERROR) << "the fetch has failed";

    RunOnline(1);
    ASSERT_EQ(cloud->status, CloudKit::Status::LOGGEDIN);
    cloud->SavePlayerProfile(Copy("ann", "Offline", 2), "ann", 2);
    RunOnline();
    EXPECT_EQ(cloud->status, CloudKit::Status::ERROR) << "the upload has failed";

    Reachability::Set(true);
    server.gateway.isRefusing = false;
    // Lets the error status of the failed upload pass before the next one is tried.
    RunOnline(4);
    cloud->SavePlayerProfile(Copy("ann", "Online", 3), "ann", 3);
    RunOnline();
    EXPECT_EQ(Stored("ann")->Name, "Online");
}

TEST_F(CloudSave, AnUploadWithoutAnIdFailsAndBlocksNothing) {
    cloud->CheckAccount(false);
    cloud->SavePlayerProfile({1}, "", 1);

    // Nothing runs between the call and this check, so the failure has to be reported at once.
    EXPECT_EQ(cloud->status, CloudKit::Status::ERROR);
    EXPECT_FALSE(CloudKit::ProcessingSave);
}

TEST_F(CloudSave, AConfirmedLogoutWaitsAMinuteAtMostForAnUpload) {
    PlaySaved("ann", 1);
    RunOnline();
    cloud->SecretLogout();
    Answer("否");
    ASSERT_NE(Game::gamePlayer, nullptr);

    // Set by hand to imitate an upload that does not end. The loading page stays for 59 seconds,
    // and at 61 the logout goes ahead without the upload.
    CloudKit::ProcessingSave = true;
    cloud->SecretLogout();
    Answer("是");
    RunSeconds(59);
    EXPECT_TRUE(phone.native.loadingPage);

    RunSeconds(2);
    EXPECT_FALSE(phone.native.loadingPage);
    EXPECT_EQ(Game::gamePlayer, nullptr);
    EXPECT_FALSE(GamePlayer::HasSave());
}

TEST_F(CloudSave, TheAccountPopupCopiesTheIdAndDeletesOnlyOnTheExactWords) {
    const std::shared_ptr<GamePlayer> player = PlaySaved("ann", 500);
    player->AccessToken = "token";
    RunOnline(kLongestUploadWait);
    const Localization& texts = *Game::localization;

    AccountPopup::Show();
    Answer(texts.Get("COPYACCOUNTID"));
    Answer(texts.Get("CLOSE"));
    EXPECT_THAT(phone.native.clipboard, testing::StartsWith("UID: ann\n"));

    for (const std::string typed : {"删除", "删除账号"}) {
        // In the second round this shows that the shorter words typed in the first have deleted
        // nothing.
        ASSERT_EQ(Game::gamePlayer, player);
        AccountPopup::Show();
        Answer("删除账号");
        Answer(texts.Get("POPUP_OK"), typed);
    }
    EXPECT_EQ(Game::gamePlayer, nullptr);

    RunOnline(kLongestUploadWait);
    const std::shared_ptr<GamePlayer> stored = Stored("ann");
    EXPECT_NE(stored->Name, "Local");
    // Deleting uploads a fresh profile in place of the old one. Its counter is 100 higher, so by
    // the merge rule it wins over a saved profile with the old counter; 500 would become 600.
    EXPECT_EQ(stored->ActionCounter, player->ActionCounter + 100);
    EXPECT_EQ(stored->AccessToken, "token");
}

TEST_F(CloudSave, AReleaseMayAskForABackupOfTheProfile) {
    // The backup's key is this text followed by the player's ID, here "Before$ann".
    Backup_GamePlayer::NeedBackup = "Before$";
    const std::shared_ptr<GamePlayer> player = PlayAs("ann");
    player->Name = "Later";
    Game::SetGamePlayer(player);

    // Setting the renamed player must not carry the new name into the backup.
    EXPECT_NE(Backup_GamePlayer::GetBackupGamePlayer("Before$ann")->Name, "Later");
}

}  // namespace
}  // namespace vt
