/*
 * Reacts to what the phone reports: focus, pause and return, touches, push tokens, low memory and
 * a full disk. Going into the background notes the time, closes the network and saves. Coming back
 * measures the absence from that note, and its length helps decide whether to check the cloud save
 * and whether the race is over. Dialogs and delayed work run as routines, so the handlers do not
 * wait for them. Several handlers set the same time scale, so the last one to run decides whether
 * the game moves.
 */
#include "car/Car.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "lobby/league/PopupZoneList.h"
#include "online/CloudKit.h"
#include "online/network/MVNetwork.h"
#include "platform/core/date/DateText.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/log/Console.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/Phone.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/storage/StorageError.h"
#include "platform/ui/canvas/HitTest.h"
#include "platform/ui/graphics/Graphic.h"
#include "progress/SeasonData.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "shop/RewardedAdsManager.h"
#include "shop/offers/PopupDeals.h"
#include "social/ChallengePageUI.h"
#include "social/PopupFriendList.h"

namespace vt {

// What the phone's native side may send to the node named "Game".
VT_METHODS(Game, APNDeviceToken, InitCallback, OnHideGame, CloudKitError, FAQ, ReportName, OnReceivedMemoryWarning,
           RemoteSettingsUpdated);

namespace {

using AlertStyle = CloudKit::AlertStyle;
using EKey = Localization::EKey;

constexpr float kLongPressSeconds = 2;
constexpr float kLongPressSlackPixels = 8;
constexpr float kUnloadDelaySeconds = 0.2f;

void SaveAtOnce() {
    if (Game::gamePlayer) {
        Game::gamePlayer->Save(true);
    }
}

/// Another device may have played on while this one was in the background.
void CheckCloudAfterPause(CloudKit& cloud, float pausedSeconds) {
    // A finished race blocks the check as well, since its stage is not None.
    const bool isIdle = cloud.status != CloudKit::Status::CHECKING && Game::CurrentRaceStage() == Game::RaceStage::None;
    // Android must exceed both waits, other devices just the first. With waits of 10 and 60
    // seconds, for example, 30 seconds away is long enough elsewhere but not on Android.
    const bool wasLongAway =
        pausedSeconds > Game::CloudLoadingWait && (!Device::IsAndroid() || pausedSeconds > Game::CloudAndroidMaxWait);
    if (isIdle && wasLongAway && CloudKit::TriedToLoadProfile) {
        cloud.StartRoutine(cloud.CheckCloudkitSave());
    }
    if (!Device::IsAndroid()) {
        cloud.CheckAccount(false);
    }
}

// Applies to a running race outside a challenge. A limit of zero or less turns the time rule off,
// but a lost connection can still end the race if racing requires one.
bool PauseEndsRace(float pausedSeconds) {
    const bool isCutOff = Game::MustBeOnlineToRace && !Reachability::IsReachable();
    const bool wasTooLong = Game::TimeToInterruptRace > 0 && pausedSeconds > Game::TimeToInterruptRace;
    return Game::CurrentRaceStage() == Game::RaceStage::Running && !LoadingUI::IsChallenge() &&
           (isCutOff || wasTooLong);
}

// The touched graphic may be a mere part of a plate, so the plate is sought among its parents. The
// search stops at the first reportable one, so a press reports one plate at most.
void ReportPlateAt(Vec2 screenPoint) {
    for (const Ref<Graphic>& graphic : GraphicsAt(screenPoint)) {
        if (const Ref<NamePlate> plate = graphic->GetNode().GetInParents<NamePlate>(); plate && plate->Reportable) {
            plate->OnReport();
            return;
        }
    }
}

Routine RedrawShop() {
    // The profile is used below, so being Ready is not enough.
    co_await Until([] { return Game::Ready && Game::gamePlayer; });
    Singleton<PopupDeals>::DoIfNotNull([](PopupDeals& deals) { deals.ReAssign(); });
    MPBehaviour::NotifyChange(Game::settings().ShopConfig);
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

}  // namespace

// The stage is inferred from the scene rather than stored. It is None until the car selection is
// ready, then Running, even while there is no race or player car yet, and Finished once that car's
// finished value is above zero.
Game::RaceStage Game::CurrentRaceStage() {
    const Ref<CoreCarSelectionUI> selection = Singleton<CoreCarSelectionUI>::Instance();
    if (!selection || !selection->Ready) {
        return RaceStage::None;
    }

    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    return race && race->playerCar && race->playerCar->finished > 0 ? RaceStage::Finished : RaceStage::Running;
}

DateTime Game::SystemNow() {
    return WallClock::Now();
}

// The correction counts the seconds by which the device is ahead, hence the minus: at 12:10 on the
// device, a correction of 600 gives 12:00.
DateTime Game::CorrectedNow() {
    return SystemNow().AddSeconds(-static_cast<double>(ServerTimeCorrection));
}

// A default DateTime leaves the earlier correction in place. Otherwise a difference within
// CheatingSaveTime, in either direction, counts as none. If the device is 600 seconds ahead, a
// tolerance of 300 keeps 600 as the correction, while a tolerance of 900 makes it 0.
void Game::SetServerTimeCorrection(DateTime serverTime) {
    if (serverTime == DateTime()) {
        return;
    }

    Console::Info("Server time: {}", FormatDate(serverTime));
    const auto secondsAhead = static_cast<int64_t>((SystemNow() - serverTime).TotalSeconds());
    ServerTimeCorrection = std::abs(secondsAhead) > settings().CheatingSaveTime ? secondsAhead : 0;
}

void Game::OnFocus(bool focused) {
    Time::SetScale(focused ? 1 : 0);
    if (focused) {
        SaveAtOnce();
        Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
            page.ClearUpdatedData();
            page.CheckConnection();
        });
    }
}

void Game::OnPause(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    // The exchange clears the flag, so a rewarded video excuses one return: time spent watching it
    // is not judged as an absence. The flag is left alone on the way into the background, because
    // the first operand is false then.
    if (!paused && std::exchange(RewardedAdsManager::ShowingVideo, false)) {
        return;
    }

    if (paused) {
        EnterBackground();
    } else {
        LeaveBackground();
    }
    RefreshCommunity();
}

void Game::EnterBackground() {
    Console::Info("Application paused");
    // LeaveBackground measures the absence from here.
    pauseTime = SystemNow();
    Singleton<MVNetwork>::DoIfNotNull([](MVNetwork& network) { network.Close(); });
    MVNetwork::SkipTimeCorrection = true;
    SaveAtOnce();
}

void Game::LeaveBackground() {
    CancelNotifications();
    ProcessSchema();
    ReloadSensitiveData();

    // Both ends come from the uncorrected device clock, so a new ServerTimeCorrection in between
    // does not change the length.
    const auto pausedSeconds = static_cast<float>((SystemNow() - pauseTime).TotalSeconds());
    Console::Info("Paused for {}", pausedSeconds);
    if (CloudKit::Instance) {
        CheckCloudAfterPause(*CloudKit::Instance, pausedSeconds);
    }
    if (PauseEndsRace(pausedSeconds)) {
        // Runs as a routine, so the refreshes below do not wait for the player's answer.
        StartRoutine(ShowRaceInterruptedPopup());
    }

    SeasonData::UpdateSeasonInfo();
    Singleton<MVNetwork>::DoIfNotNull([](MVNetwork& network) { network.Restart(true); });
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) { page.ReAssign(); });
}

void Game::CancelNotifications() {
    LocalNotifications::CancelScheduled();
    GamePlayer::ResetBadge();
}

void Game::ReloadSensitiveData() {
    Console::Info("Reloading sensitive data");
    ResetSettings();
    metaGame = MetaGame::LoadServerOrDefaultValues();

    // The live profile stays current: it has just been saved, and a running race points into it.
    if (gamePlayer) {
        ReplaceAssignment(gamePlayer, GamePlayer::LoadOrCreate(gamePlayer->CloudKitID));
    }
    if (const Ref<PopupZoneList> list = Singleton<PopupZoneList>::Instance(); list && list->IsAssigned()) {
        list->Assign(leagueProgress);
    }
}

// Time stands still until the popup is answered. It is set running again before the lobby loads,
// as nothing here would do so afterwards.
Routine Game::ShowRaceInterruptedPopup() {
    Time::SetScale(0);
    co_await CloudKit::SystemPopup({.style = AlertStyle::CriticalAlertStyle,
                                    .title = localization->Get(EKey::RACEINTERUPTED),
                                    .ok = localization->Get(EKey::POPUP_OK)});
    Time::SetScale(1);
    LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
}

// Watches the first touch for a long press. A press begun at second 10 counts in the first frame
// after second 12 if the finger is then less than 8 pixels from where it began: 5 across and 5
// down (about 7.1) passes, 6 and 6 (about 8.5) does not. The distance is taken afresh each frame,
// so a finger that strays and returns still counts.
void Game::OnFrame() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty() || touches.front().IsLifted()) {
        return;
    }

    const Touch& touch = touches.front();
    if (touch.phase == Touch::Phase::Began) {
        mouseDownStart = Time::Now();
        mouseDownStartPos = touch.position;
        mouseDownProcessed = false;
    }

    const bool isLongPress = Time::Now() - mouseDownStart > kLongPressSeconds &&
                             glm::distance(touch.position, mouseDownStartPos) < kLongPressSlackPixels;
    // Without the flag, a held finger would report again in every further frame. The next touch
    // that begins clears it.
    if (isLongPress && !mouseDownProcessed) {
        mouseDownProcessed = true;
        ReportPlateAt(touch.position);
    }
}

// The phone may send the same token again; only a new one updates the player's own data.
void Game::APNDeviceToken(const std::string& message) {
    if (message.empty() || message == APNToken) {
        return;
    }

    APNToken = message;
    Console::Info("APN Token received");
    PopupFriendList::UpdateOwnData();
}

// Despite the method's name, true means that the game is visible, so time runs.
void Game::OnHideGame(bool isGameShown) {
    Time::SetScale(isGameShown ? 1 : 0);
}

void Game::CloudKitError(const std::string& error) {
    cloudkitErrors += error + "\n";
}

void Game::FAQ() {
    Device::GetPhone().shell.OpenInBrowser(localization->Get(EKey::FAQURL));
}

void Game::ReportName() {
    StartRoutine(CloudKit::SystemPopup({.style = AlertStyle::InformationalAlertStyle,
                                        .title = localization->Get(EKey::REPORTNAME),
                                        .text = localization->Get(EKey::REPORTNAMEHOWTO),
                                        .ok = localization->Get(EKey::CLOSE)}));
}

void Game::OnReceivedMemoryWarning() {
    // A running race keeps its assets. In the other stages they are unloaded after a short delay.
    if (CurrentRaceStage() != RaceStage::Running) {
        Console::Info("Received memory warning");
        StartRoutine(ScheduleUnloadAssets());
    }
}

Routine Game::ScheduleUnloadAssets() {
    co_await Seconds(kUnloadDelaySeconds);
    CleanUp();
    CleanUpLoadedAssets();
}

// Exceptions of other types are ignored, and the flag keeps a full disk from raising the message
// at every failed write. The texts stand here, so the message needs no localization.
void Game::HandleDiskFullException(const std::exception& exception) {
    if (shownDiskStorageError || dynamic_cast<const DiskFullError*>(&exception) == nullptr) {
        return;
    }

    shownDiskStorageError = true;
    const bool isChinese = settings().CNVersion;
    StartRoutine(CloudKit::SystemPopup({.style = AlertStyle::WarningAlertStyle,
                                        .title = isChinese ? "存储空间错误" : "Storage error",
                                        .text = isChinese ? "设备存储空间不足" : "Not enough storage on device",
                                        .ok = isChinese ? "好的" : "Ok"}));
}

void Game::ShopReady() {
    StartRoutine(RedrawShop());
}

Routine Game::IAPNotice() {
    if (!CloudKit::Instance) {
        co_return;
    }

    co_await Until([] { return !PopupSystem::ShowingPopup(); });
    co_await CloudKit::SystemPopup({.style = AlertStyle::InformationalAlertStyle,
                                    .text = localization->Get(EKey::IAPNOTICE),
                                    .ok = localization->Get(EKey::POPUP_OK)});
    // Noted after the dialog is over, not when it opens. The profile is checked here because it
    // may have changed during the waits.
    if (gamePlayer) {
        gamePlayer->ShownIAPNotice = true;
    }
}

}  // namespace vt
