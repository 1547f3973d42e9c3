/*
 * Follows a profile through its storage: creation, saving under a key that ends in its CloudKitID,
 * upload, loading, repair, and merging with a cloud copy. Save skips work by comparing hashes, and
 * the upload comes later, driven by the running scene, so tests that need it spawn CloudKit and
 * let time run. Loading from the store falls back to a new profile and keeps a copy of what it
 * could not use, whereas a bad cloud document yields null. Many tests write raw documents into
 * SettingsStore to stand for older or broken saves. ExpectError has to come before the call that
 * logs the error.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "framework/compression/Compression.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "game/inbox/InboxConfig.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "game/profile/RaceCollection.h"
#include "online/CloudKit.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/json/Json.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"
#include "progress/SeasonData.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProfileStorage : public GameTest {
protected:
    // The ID is set after creation and before any save, since it decides which keys Save writes.
    static std::shared_ptr<GamePlayer> NewProfile(std::string id) {
        auto profile = GamePlayer::CreateNew();
        profile->CloudKitID = std::move(id);
        return profile;
    }

    // Takes a string_view so that the call picks the overload that looks a profile up by its ID,
    // not the one that unpacks a cloud document.
    static std::shared_ptr<GamePlayer> Load(std::string_view id) { return GamePlayer::LoadOrCreate(id); }
};

TEST_F(ProfileStorage, ANewProfileStartsWithACarAndTheTutorialsRewards) {
    const auto table = Game::settings().LeagueProgress;
    // Both values must be in place before CreateNew, which copies them into the rewards of the
    // tutorial race.
    table->Leagues[0]->TrophyGain = 7;
    LoadingUI::TutorialCollectedCoins = 12;

    const auto fresh = GamePlayer::CreateNew();

    EXPECT_THAT(fresh->RaceCollection->win,
                ElementsAre(UniAmount::Currency("SoftCurrency", 12), UniAmount::Currency("TrophyHuntTokens", 1),
                            UniAmount::Currency("Trophies", 7)));
    EXPECT_EQ(fresh->RaceCollection->state, RaceCollectionState::Won);
    EXPECT_EQ(fresh->Race(), 1);
    EXPECT_EQ(fresh->LastResults, std::vector<bool>(10, false));
    EXPECT_TRUE(fresh->HasCard(Game::settings().StartingCar));
    EXPECT_TRUE(fresh->HasPlate(fresh->Plate));
    // Tested as a range, so the start may include something on top of StartingHC as long as it
    // does not double it.
    EXPECT_GE(fresh->HardCurrency, table->StartingHC);
    EXPECT_LT(fresh->HardCurrency, 2 * table->StartingHC);
    EXPECT_EQ(fresh->ProcessedVersion, "1.02");

    // Only a debug build finds a message to try the inbox with.
    const auto testMessages = [](const GamePlayer& profile) {
        const std::string& text = Game::settings().InboxConfig->DebugTemplate.Message;
        return std::ranges::count(profile.Inbox, text, &InboxMessage::Message);
    };
    EXPECT_EQ(testMessages(*fresh), 0);
    Device::Current().isDebugBuild = true;
    EXPECT_EQ(testMessages(*GamePlayer::CreateNew()), 1);
}

TEST_F(ProfileStorage, ASavedProfileComesBackWholeAsTheLastOne) {
    const auto saved = NewProfile("ada");
    // Loading brings this time up to the present. Setting it beforehand lets the two documents be
    // compared as whole texts.
    saved->HighestNow = GamePlayer::Now().ToBinary();
    saved->SoftCurrency = 9007199254740993;
    saved->Save();

    EXPECT_TRUE(GamePlayer::HasSave());
    EXPECT_EQ(GamePlayer::SaveCloudID(), "ada");
    EXPECT_EQ(SettingsStore::GetInt("GamePlayerLocalada"), 1);
    EXPECT_EQ(SettingsStore::GetString("GamePlayerada"), Json::Write(*saved));
    // An empty ID asks for the profile that was saved last.
    EXPECT_EQ(Json::Write(*Load("")), Json::Write(*saved));
}

TEST_F(ProfileStorage, ASaveIsOnTheDiskEvenIfTheAppIsKilledAtOnce) {
    player->Trophies = 77;
    player->Save();

    const TempFolder leftBehind;
    // The store is still open and nothing has closed or flushed it, so the copy holds just what a
    // killed app would leave. A separate SettingsDatabase reads it, which keeps values cached in
    // memory from passing the test.
    std::filesystem::copy(dataFolder.Path(), leftBehind.Path());
    const SettingsDatabase relaunched(leftBehind.Path() / "settings.sqlite");
    const auto* document = relaunched.Find("GamePlayer");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(std::get<std::string>(*document), Json::Write(*player));
}

TEST_F(ProfileStorage, OnlyAChangeOrAForcedSaveWrites) {
    const auto profile = NewProfile("ada");
    const auto writes = [&](bool forced) {
        // Deleting the entry makes a write visible. It does not cause one, because Save compares
        // with the hash kept in the profile and not with the store.
        SettingsStore::Delete("GamePlayerada");
        profile->Save(forced);
        return SettingsStore::Has("GamePlayerada");
    };

    EXPECT_TRUE(writes(false));
    // The time moves on by itself, so it does not count as a change; otherwise nearly every save
    // would write.
    profile->HighestNow = GamePlayer::Now().AddHours(1).ToBinary();
    EXPECT_FALSE(writes(false));
    EXPECT_TRUE(writes(true));
    // Once the cloud has the same state, even a forced save has nothing to do.
    profile->LastCloudSaveHash = profile->LastSaveHash;
    EXPECT_FALSE(writes(true));
    ++profile->Trophies;
    EXPECT_TRUE(writes(false));
}

TEST_F(ProfileStorage, ABurstOfSavesBecomesOneUploadOfTheLatest) {
    Spawn("CloudKit: {enabled: false}");
    Game::CloudSavingWait = 2;  // halved, since nothing has been uploaded yet
    player->Save();
    RunSeconds(2);
    EXPECT_EQ(player->LastCloudSaveHash, "") << "the account has not been checked";

    // Uploads wait for this flag, so two seconds, twice the halved wait, passed above without one.
    player->CheckedCloudKit = true;
    for (int change = 0; change < 3; ++change) {
        ++player->Trophies;
        player->Save();
    }
    // The wait is one second: nothing may go out at 0.9, and at 1.1 a single upload carries the
    // hash of the third save.
    RunSeconds(0.9f);
    EXPECT_EQ(player->LastCloudSaveHash, "");
    RunSeconds(0.2f);
    EXPECT_EQ(player->LastCloudSaveHash, player->LastSaveHash);
}

TEST_F(ProfileStorage, ASaveDuringAnUploadWaitsForItsEnd) {
    Spawn("CloudKit: {enabled: false}");
    Game::CloudSavingWait = 2;
    player->CheckedCloudKit = true;
    CloudKit::ProcessingSave = true;

    player->Save();
    // Longer than the wait of one second, so only the running upload can be what holds this save
    // back.
    RunSeconds(2);
    EXPECT_EQ(player->LastCloudSaveHash, "");

    CloudKit::ProcessingSave = false;
    // The save was put off and not dropped: it goes out without another call to Save.
    RunSeconds(1.2f);
    EXPECT_EQ(player->LastCloudSaveHash, player->LastSaveHash);
}

TEST_F(ProfileStorage, AProfileOfANewerAppIsNeverOverwritten) {
    ExpectError("OLD APP VERSION 1.02 1.03");
    ExpectError("OLD APP VERSION 2.3.17(17) 2.4.0(0)");
    // Two separate guards are tested, each with the other version left as it was: the document's
    // format in ProcessedVersion and the app's version in LastAppVersion. Forcing the save
    // overrides neither.
    const auto newerFormat = NewProfile("a");
    newerFormat->ProcessedVersion = "1.03";
    const auto newerApp = NewProfile("b");
    newerApp->LastAppVersion = "2.4.0(0)";

    newerFormat->Save(true);
    newerApp->Save(true);

    EXPECT_FALSE(SettingsStore::Has("GamePlayera"));
    EXPECT_FALSE(SettingsStore::Has("GamePlayerb"));

    // A build run from the editor opens and saves whatever a device holds.
    CloudKit::GetVersionDescriptionCallback("2.3.17(17) editor");
    newerFormat->Save(true);
    newerApp->Save(true);
    EXPECT_TRUE(SettingsStore::Has("GamePlayera"));
    EXPECT_TRUE(SettingsStore::Has("GamePlayerb"));
}

TEST_F(ProfileStorage, ADamagedDocumentIsKeptAndPlayStartsAfresh) {
    ExpectError("The stored profile cannot be read");
    // A text cut off in the middle, a field of the wrong kind, a value that is no object, and no
    // text at all. The first has 500 trophies before the break, and none of them may reach the new
    // profile.
    for (const std::string damaged : {R"({"Trophies":500,"Cards":[{"ty)", R"({"Trophies":"many"})", "[]", ""}) {
        SettingsStore::SetString("GamePlayerada", damaged);

        EXPECT_EQ(Load("ada")->Trophies, 0);
        // The checksum in the key gives each damaged text a backup of its own. The fallback "lost"
        // differs from every text in the list, so a missing backup cannot pass for a kept one.
        EXPECT_EQ(SettingsStore::GetString("BackupSave|ada|damaged-" + Compression::Md5SumUnSafe(damaged), "lost"),
                  damaged);
    }
}

TEST_F(ProfileStorage, ATooOldDocumentIsKeptAndPlayStartsAfresh) {
    // 0.54 is too old to convert, while 0.60 in a later test still loads. The backup is filed
    // under the version.
    SettingsStore::SetString("GamePlayerada", R"({"CloudKitID":"ada","ProcessedVersion":"0.54","Trophies":500})");

    EXPECT_EQ(Load("ada")->Trophies, 0);
    EXPECT_THAT(SettingsStore::GetString("BackupSave|ada|0.54"), HasSubstr(R"("Trophies":500)"));
}

TEST_F(ProfileStorage, LoadingRepairsWhatAnOlderDocumentGotWrong) {
    // Each value needs its own repair: race 999 is past the league's end and becomes its last
    // race, card type 700 does not exist and is removed, and the recorded purchase has to set
    // DidIAP. Compensated is already true, which keeps that step out of this test.
    SettingsStore::SetString("GamePlayerada", R"({"ProcessedVersion":"1.01","Compensated":true,"Races":[999],
        "Cards":[{"type":5},{"type":700},{"type":2}],"IAPs":[0]})");

    const auto loaded = Load("ada");

    EXPECT_EQ(loaded->ProcessedVersion, "1.02");
    EXPECT_EQ(loaded->Race(), Game::settings().LeagueProgress->GetRacesInLeague(MetaGame::League::League1) - 1);
    ASSERT_EQ(loaded->Cards.size(), 2U);
    EXPECT_EQ(loaded->Cards[0]->type, MetaGame::ECard::REDGHOST);
    EXPECT_TRUE(loaded->DidIAP);
    EXPECT_EQ(DateTime::FromBinary(loaded->HighestNow), WallClock::Now());
}

TEST_F(ProfileStorage, AnOldProfileIsCompensatedOnlyOnce) {
    SettingsStore::SetString("GamePlayerada", R"({"CloudKitID":"ada","ProcessedVersion":"0.60","Trophies":300,
        "OwnedCards":[{"type":1,"level":5}],"NormalChests":[{"type":1}]})");

    const auto first = Load("ada");
    EXPECT_TRUE(first->Compensated);
    EXPECT_FALSE(first->Inbox.empty());
    first->Save();

    // Had the second load compensated again, the document would differ from the one just saved.
    EXPECT_EQ(Json::Write(*Load("ada")), Json::Write(*first));
}

TEST_F(ProfileStorage, AWeekAwayEarnsAWelcomeBack) {
    Game::WelcomeBack = true;
    const auto profile = NewProfile("ada");
    profile->AddActionCounter(1);
    profile->Save();

    // Nothing is saved between the two loads, so both measure from the same stored moment: 6.9
    // days are too few, 7.1 are enough. The first load must not count as the player's return.
    WallClock::Advance(TimeSpan::FromDays(6.9));
    EXPECT_FALSE(Load("ada")->WelcomeBack);
    WallClock::Advance(TimeSpan::FromDays(0.2));
    EXPECT_TRUE(Load("ada")->WelcomeBack);
}

TEST_F(ProfileStorage, TheEditionsDifferInWhichSaveCounts) {
    const auto anonymous = NewProfile("");
    anonymous->Trophies = 3;
    anonymous->Save();
    // Names a profile that is not in the store, so loading by an empty ID cannot simply follow it.
    SettingsStore::SetString("LastGamePlayer", "gone");

    Game::settings().CNVersion = false;
    EXPECT_TRUE(GamePlayer::HasSave());
    EXPECT_EQ(Load("")->Trophies, 3);

    // With this switch on, the save without an ID no longer counts, although it is still stored. A
    // "_guest" save does count, but not on iOS.
    Game::settings().CNVersion = true;
    EXPECT_FALSE(GamePlayer::HasSave());
    EXPECT_EQ(Load("")->Trophies, 0);

    NewProfile("_guest")->Save();
    EXPECT_TRUE(GamePlayer::HasSave());
    Device::Current().platform = Device::Platform::IOS;
    EXPECT_FALSE(GamePlayer::HasSave());
}

TEST_F(ProfileStorage, ACloudDocumentLoadsOrIsRefused) {
    const auto uploaded = NewProfile("ada");
    uploaded->Trophies = 42;
    Bytes packed = Compression::Compress(Json::Write(*uploaded));
    EXPECT_EQ(GamePlayer::LoadOrCreate(ByteView(packed))->Trophies, 42);

    ExpectError("The cloud profile cannot be read");
    packed.resize(packed.size() / 2);
    // Null tells the caller that the copy is unusable. A new profile in its place could be taken
    // for the player's real one.
    EXPECT_EQ(GamePlayer::LoadOrCreate(ByteView(packed)), nullptr);
}

TEST_F(ProfileStorage, ACloudCopyIsCheckedAgainOnceItHasJoinedTheSeason) {
    // The week's racer pass was bought on a phone that had not yet seen that week begin.
    const auto uploaded = NewProfile("ada");
    uploaded->RemoteSeason->ID = uploaded->TrophyHuntSingleWeek = 2702;
    // The pass is recognised only when its week equals TrophyHuntWeek. Loading first has to move
    // that from 0 to 2702, and only then can the check for purchases see the pass and set DidIAP.
    uploaded->TrophyHuntWeek = 0;
    uploaded->DidIAP = false;
    const Bytes packed = Compression::Compress(Json::Write(*uploaded));

    const auto downloaded = GamePlayer::LoadOrCreate(ByteView(packed));

    ASSERT_EQ(downloaded->TrophyHuntWeek, 2702);
    EXPECT_TRUE(downloaded->TrophyHuntSubscribed());
    EXPECT_TRUE(downloaded->DidIAP) << "the pass counts as a purchase";
}

TEST_F(ProfileStorage, TheBusierOrElseLaterCopyWinsAMergeAndTheConfirmedTokenSurvives) {
    struct Case {
        int actionsAhead, minutesAhead;
        bool cloudWins;
    };
    // The action count decides first, which is why the first row wins although it is five minutes
    // older. Time matters only for equal counts, and the local copy stays when both are equal.
    for (const auto [actionsAhead, minutesAhead, cloudWins] :
         {Case{1, -5, true}, Case{-1, 5, false}, Case{0, 5, true}, Case{0, -5, false}, Case{0, 0, false}}) {
        const auto local = NewProfile("ada");
        local->HighestNow = GamePlayer::Now().ToBinary();
        local->CheckedCloudKit = true;
        local->Skins = {"only local"};
        const auto cloud = NewProfile("ada");
        cloud->ActionCounter = local->ActionCounter + actionsAhead;
        cloud->HighestNow = GamePlayer::Now().AddMinutes(minutesAhead).ToBinary();
        cloud->Trophies = 9;
        // The token is given to the side that loses, so it can survive only if MergeIn carries it
        // over separately.
        GamePlayer& loser = cloudWins ? *local : *cloud;
        loser.AccessToken = "confirmed";
        loser.AccessTokenConfirmed = true;

        local->MergeIn(*cloud);

        EXPECT_EQ(local->Trophies, cloudWins ? 9 : 0);
        // The winner replaces the lists as well; they are not joined, so the local skin is gone
        // when the cloud wins.
        EXPECT_EQ(local->Skins.empty(), cloudWins);
        EXPECT_EQ(local->AccessToken, "confirmed");
        EXPECT_TRUE(local->CheckedCloudKit);
    }
}

TEST_F(ProfileStorage, TheRaceBackupIsRestoredOnceAndOnlyToItsOwner) {
    for (const std::string next : {"ada", "bob"}) {
        const auto racing = NewProfile("ada");
        racing->SoftCurrency = 5000;
        racing->HardCurrency = 1;
        racing->FastCollectiblesBackup();

        const auto relaunched = NewProfile(next);
        relaunched->SoftCurrency = 10;
        relaunched->HardCurrency = 20;
        // Saving is the step that applies the backup. For "ada" the soft currency rises from 10 to
        // 5000, but the backup's 1 does not lower the hard currency from 20. For "bob" nothing is
        // restored.
        relaunched->Save();
        EXPECT_EQ(relaunched->SoftCurrency, next == "ada" ? 5000 : 10);
        EXPECT_EQ(relaunched->HardCurrency, 20);
        // The backup is removed for both, so it cannot be applied again later.
        EXPECT_FALSE(SettingsStore::Has("FastBackupSC"));
    }
}

}  // namespace
}  // namespace vt
