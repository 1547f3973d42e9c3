/*
 * Exercises the game's controller: its start, its remote settings, the clock, pauses, profile
 * changes and text masking, cameras and name reports. Tests on GameStart prepare the edition or
 * the stored settings first and then call StartGame, because the start reads them. Tests on
 * Controller find a running game and a player. Much of the state they check is static on Game or
 * lies in the SettingsStore, and time passes only as far as a test runs frames or moves the clock.
 */
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include "desktop/phone/SimulatedPhone.h"
#include "events/MetaEvent.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/MainCameraChangable.h"
#include "game/controller/RemoteSettings.h"
#include "game/localdata/LowImportantData.h"
#include "livery/LiverySetup.h"
#include "lobby/NamePlate.h"
#include "platform/audio/Audio.h"
#include "platform/core/random/Random.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Time.h"
#include "platform/storage/SettingsStore.h"
#include "tools/playtest/Sight.h"

namespace vt {
namespace {

using testing::ElementsAre;

using GameStart = UnstartedGameTest;
using Controller = GameTest;

TEST_F(GameStart, ASecondControllerGivesWayToTheFirst) {
    ChooseEdition(Edition::China);
    const Ref<Game> first = StartGame();
    const auto texts = Game::localization;
    const Ref<Game> second = StartGame();
    RunFrames();

    // The second Ref tests false once a frame has passed. The singleton and the loaded texts must
    // still be those of the first controller.
    EXPECT_FALSE(second);
    EXPECT_EQ(Singleton<Game>::Instance(), first);
    EXPECT_EQ(Game::localization, texts);
    EXPECT_EQ(texts->currentLanguage, Lang::Chinese);
    EXPECT_TRUE(Game::cardArt && Game::rarityColors && Game::tireSmokes && Game::leagueProgress);
}

TEST_F(GameStart, AppliesTheCachedRemoteSettings) {
    SettingsStore::SetString(RemoteSettings::kCacheKey, R"({
        "AdsAllowed": false, "TimeToInterruptRace": 2.5, "RacePairLeague": "7", "LeagueGainDiffsN": "5,,x,-3",
        "Tweet0": "a", "Tweet1": "b", "Tweet3": "d", "MetaEventFix": "{\"ID\":\"Spring\"}",
        "AdditionalLeaderboards": "{\"list\":", "ProfileRequests": "{\"list\":[{\"str\":\"p\",\"num\":3}]}"})");
    // This setting is JSON inside a JSON string and is cut short. Only it may be lost; the
    // settings around it still have to arrive.
    ExpectError("AdditionalLeaderboards is damaged");
    StartGame();

    EXPECT_FALSE(Game::AdsAllowed);
    EXPECT_EQ(Game::TimeToInterruptRace, 2.5f);
    EXPECT_EQ(Game::RacePairLeague, 7);
    // Of "5,,x,-3" the empty entry and the one that is no number are dropped, which leaves 5 and
    // -3.
    EXPECT_THAT(Game::LeagueGainDiffsN, ElementsAre(5, -3));
    // The numbered keys are read up to the first gap. Tweet2 is missing, so Tweet3 is not reached.
    EXPECT_THAT(Game::Tweets, ElementsAre("a", "b"));
    EXPECT_EQ(Game::MEvent->ID, "Spring");
    EXPECT_FALSE(Game::AdditionalLeaderboards);
    EXPECT_EQ(Game::ProfileRequests.value().list.at(0).num, 3);

    // An empty object is a valid reply. Whatever it does not name falls back to its default
    // instead of keeping the value from the cache.
    RemoteSettings::SaveAndProcess("{}", true);
    EXPECT_TRUE(Game::AdsAllowed);
    EXPECT_EQ(Game::TimeToInterruptRace, -1);
    EXPECT_FALSE(Game::MEvent);
}

TEST_F(GameStart, SurvivesDamagedRecords) {
    // The text breaks off inside a value. The start must go on with defaults, here and for the
    // local data that is not JSON at all.
    SettingsStore::SetString(RemoteSettings::kCacheKey, "{\"AdsAllowed\": fa");
    SettingsStore::SetString("LowImportantData", "<html>");
    ExpectError("remote settings are damaged");
    ExpectError("LowImportantData is damaged");
    StartGame();

    EXPECT_TRUE(Game::AdsAllowed);
    EXPECT_EQ(Game::ShareFriendUrl, "velotrax://");
    EXPECT_TRUE(Game::lowImportantData->InitAds);
}

TEST_F(Controller, ABadReplyLeavesTheRemoteSettingsAsTheyWere) {
    const std::string good = R"({"MaxCJLH":5})";
    RemoteSettings::SaveAndProcess(good, true);

    ExpectError("remote settings are damaged");
    // The replies are an empty text, a text that is not JSON, and valid JSON that is a list
    // instead of an object. None may touch the stored text or the values already in use.
    for (const char* reply : {"", "Bad Gateway", "[1]"}) {
        RemoteSettings::SaveAndProcess(reply, true);
        EXPECT_EQ(SettingsStore::GetString(RemoteSettings::kCacheKey), good);
        EXPECT_EQ(RemoteSettings::GetInt("MaxCJLH", 0), 5);
    }
}

TEST_F(Controller, EachBuildFollowsItsOwnUpdateVersion) {
    EXPECT_FALSE(Game::HasToForceUpdate() || Game::HasSuggestedUpdate());
    RemoteSettings::SaveAndProcess(
        R"({"ForcedUpdateVersionGP":"2.4", "ForcedUpdateVersion":"2.3", "SuggestedUpdateVersionCN":"2.3.9"})", false);
    EXPECT_TRUE(Game::HasToForceUpdate());

    Device::Current().platform = Device::Platform::IOS;
    // On iOS the key without a suffix counts. Its 2.3 is only the beginning of 2.3.17 and so sorts
    // before it, which forces nothing.
    EXPECT_FALSE(Game::HasToForceUpdate());

    // Versions compare as text, so 2.3.9 lies ahead of 2.3.17.
    Game::settings().CNVersion = true;
    EXPECT_TRUE(Game::HasSuggestedUpdate());
}

TEST_F(Controller, CorrectsOnlyASkewBeyondTheTolerance) {
    struct Case {
        int secondsAhead, expected;
    };
    // The tolerance is 3540 seconds: a skew of just that much is ignored, and one second more is
    // corrected in full, in either direction. The order matters too, since the second case must
    // also clear the 3600 seconds that the first one left.
    for (auto [secondsAhead, expected] : {Case{3600, 3600}, Case{3540, 0}, Case{-3541, -3541}}) {
        Game::SetServerTimeCorrection(Game::SystemNow().AddSeconds(-secondsAhead));
        // An empty time carries no information, so it has to leave the correction just made as it
        // is.
        Game::SetServerTimeCorrection(DateTime());
        EXPECT_EQ(Game::CorrectedNow(), Game::SystemNow().AddSeconds(-expected));
    }
}

TEST_F(Controller, APauseSavesTheProfileAndRestoresTheSettings) {
    const int tolerance = Game::settings().CheatingSaveTime;
    // The change is made in memory only. The pause has to bring the old value back.
    Game::settings().CheatingSaveTime = tolerance + 1;
    player->Name = "Paused";
    PauseFor(10);

    EXPECT_EQ(GamePlayer::LoadOrCreate(player->CloudKitID)->Name, "Paused");
    // The same object must still be the player after the pause, not a copy loaded from the store,
    // since others hold pointers to it.
    EXPECT_EQ(Game::gamePlayer, player);
    EXPECT_EQ(Game::settings().CheatingSaveTime, tolerance);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Controller, RefreshesTheCommunityEveryTenMinutes) {
    const int64_t atStart = Game::lowImportantData->LastAWSUpdate;
    // The update is due after 600 seconds. At 599 nothing may happen; the two seconds added below
    // make it 601.
    AdvanceClock(599);
    game->RefreshCommunity();
    EXPECT_EQ(Game::lowImportantData->LastAWSUpdate, atStart);

    AdvanceClock(2);
    game->RefreshCommunity();
    // The time is read from a freshly loaded record, which shows that the refresh also saved it.
    EXPECT_EQ(DateTime::FromBinary(LowImportantData::Load()->LastAWSUpdate), Game::SystemNow());
}

TEST_F(Controller, FollowsEveryChangeOfTheProfileAndComplainsOfABurst) {
    game->Assign(player);
    player->MusicOn = false;
    // Twelve notices with four frames between them must pass without complaint. The error is
    // announced only after the loop, for two notices within one frame.
    for (int i = 0; i < 12; ++i) {
        RunFrames(4);
        MPBehaviour::NotifyChange(player);
    }
    EXPECT_EQ(Audio::MusicVolume(), 0);
    EXPECT_FALSE(GamePlayer::LoadOrCreate(player->CloudKitID)->MusicOn);

    ExpectError("Updating Gameplayer too often!");
    MPBehaviour::NotifyChange(player);
    MPBehaviour::NotifyChange(player);
}

TEST_F(Controller, MovesAnOldProfilesLiveriesIntoTheStore) {
    const auto old = GamePlayer::CreateNew();
    for (const char* skin : {"TRUE86", "", "HORNET"}) {
        old->Liveries.push_back(std::make_shared<LiverySetup>());
        old->Liveries.back()->skin = skin;
        // The size is taken after the push, so the IDs run from 1 to 3.
        old->Liveries.back()->ID = static_cast<uint32_t>(old->Liveries.size());
    }
    Game::SetGamePlayer(old);

    EXPECT_TRUE(old->Liveries.empty());
    // The livery with the empty skin is dropped, so two of the three arrive.
    EXPECT_EQ(old->NewLiveries.size(), 2);
    // The old list is empty now, so another call finds nothing to move and says so.
    EXPECT_FALSE(Game::UpdateLivery(old));
}

TEST_F(Controller, MasksRemoteBuiltInAndHiddenWordsButNoEmptyOne) {
    // An empty word would match at every position of a text, so both lists contain one to show
    // that it is skipped.
    Game::AdditionalProfanities = StringList{{"", "snail"}};
    Game::lowImportantData->HiddenNames = {"", "Rude Rudi"};
    // The word in small capitals is recognised like its plain spelling, and the invisible space
    // after the name vanishes with it. The masks do not have the length of the words: "snail" has
    // five letters and gets four stars.
    EXPECT_EQ(Game::ProfanityFilter("a snail, ꜰᴜᴄᴋ, Rude Rudi\u200b!"), "a ****, ***, ******!");
}

TEST_F(Controller, ItsRandomStreamLeavesTheSharedOneAlone) {
    const RandomGenerator before = Random::Save();
    EXPECT_NE(Game::RandomRange(0.0f, 1.0f), Game::RandomRange(0.0f, 1.0f));
    // Equal states show that the two draws took nothing from the shared generator.
    EXPECT_EQ(Random::Save(), before);
}

TEST_F(Controller, TellsListenersOfANewMainCameraButNotOfTheStandIn) {
    struct Listener : MainCameraChangable {
        void MainCameraChanged(Ref<Camera> camera) override { seen.push_back(camera); }
        std::vector<Ref<Camera>> seen;
    } listener;
    Game::RegisterForMainCameraChange(listener);

    Game::LoadingMainCamera = Spawn("Camera: {}")->Get<Camera>();
    EXPECT_EQ(Game::MainCamera(), Game::LoadingMainCamera);

    const Ref<Camera> main = Spawn("{tag: MainCamera, Camera: {}}")->Get<Camera>();
    // The second round changes nothing, so the listener must still have been told only once.
    for (int i = 0; i < 2; ++i) {
        RunFrames();
        EXPECT_EQ(Game::MainCamera(), main);
    }
    EXPECT_THAT(listener.seen, ElementsAre(main));
    // The listener lives on the stack of this test and has to sign off before it goes away.
    Game::UnregisterForMainCameraChange(listener);
}

TEST_F(Controller, APressHeldStillOnANamePlateOffersToReportItOnce) {
    const PhoneDialogs& dialogs = SimulatedPhone::Install().dialogs;
    const Ref<NamePlate> plate = Spawn("{Canvas: {}, children: [{name: Plate, use: templates/NamePlate/00_Default}]}")
                                     ->GetInChildren<NamePlate>();
    plate->Assign("Rude Rudi");
    RunFrames();
    const Vec2 at = VisiblePart(plate->GetNode()).Center();

    struct Case {
        float wanderPixels;
        bool offers;
    };
    // The finger stays down for 2.5 seconds in both cases. Wandering by 9 pixels spoils the press,
    // while 5 pixels still count as holding still.
    for (auto [wanderPixels, offers] : {Case{9, false}, Case{5, true}}) {
        Input::PressFinger(at);
        RunSeconds(1);
        Input::MoveFinger(at + Vec2(wanderPixels, 0));
        RunSeconds(1.5f);
        ASSERT_EQ(dialogs.Front() != nullptr, offers) << wanderPixels;
        // Only the press that failed is ended here. The finger of the second case stays down for
        // the check at the end.
        if (!offers) {
            Input::LiftFinger();
            RunFrames();
        }
    }
    EXPECT_EQ(dialogs.Front()->title, Game::localization->Get("REPORTNAME"));

    SimulatedPhone::Install().dialogs.Answer(Game::localization->Get("POPUP_CANCEL"));
    // Three more seconds are longer than the press that brought the dialog, so an offer that
    // repeats under the same finger would show up.
    RunSeconds(3);
    EXPECT_EQ(dialogs.Front(), nullptr);
    Input::LiftFinger();
}

}  // namespace
}  // namespace vt
