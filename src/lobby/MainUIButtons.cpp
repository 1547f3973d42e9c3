/*
 * Answers the taps on the lobby's buttons. Many handlers just open a popup, the cloud-save ones
 * choose between the account popup and a system notice, and those that step through leagues and
 * races act only in a debug build. SetCloudState picks the indicator to show, while the wording of
 * a notice comes from the handler that was tapped. PlusRace and MinusRace finish by notifying the
 * profile's views, so that the new race is drawn.
 */
#include "events/betting/PopupSpeedStake.h"
#include "events/bigevent/PopupBigEvent.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupCapability.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "lobby/PopupSettings.h"
#include "lobby/league/LeagueWidgetUI.h"
#include "lobby/league/PopupZoneList.h"
#include "lobby/navigation/LobbyPages.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "online/CloudKit.h"
#include "online/CloudState.h"
#include "online/login/AccountPopup.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"
#include "progress/screens/PopupFirstWeek.h"
#include "shop/offers/PopupGrowthFund.h"
#include "shop/offers/PopupIdle.h"
#include "shop/offers/PopupPiggyBank.h"
#include "social/PopupInbox.h"
#include "social/PopupLeaderboard.h"
#include "social/PopupPlateSelection.h"

namespace vt {
namespace {

using EKey = Localization::EKey;
using AlertStyle = CloudKit::AlertStyle;

constexpr int kFirstButton = 1;

/// Elsewhere the account is the phone's own business, and the game only explains it.
bool HasOwnAccount() {
    return Device::IsAndroid() || Game::settings().CNVersion;
}

Routine ShowCloudNotice(AlertStyle style, EKey state, bool offersId) {
    const Localization& texts = *Game::localization;
    const std::optional<int> answer = co_await LastValue<int>(CloudKit::SystemPopup({
        .style = style,
        .title = texts.Get(EKey::CLOUDSAVE, false),
        .text = texts.Get(EKey::ACCOUNTRESTORATION, false) + "\n" + texts.Get(state, false),
        .ok = offersId ? texts.Get(EKey::COPYACCOUNTID, false) : "",
        .cancel = texts.Get(EKey::CLOSE, false),
    }));
    // A popup that ends without a value leaves the optional empty, which never equals
    // kFirstButton, so only the first button copies the ID. CloudKit is looked up here, after the
    // wait, because the popup can stay open for long.
    if (answer == kFirstButton && CloudKit::Instance) {
        CloudKit::Instance->CopyAccountUID();
    }
}

// Not a coroutine itself: it reads CloudKitID at the moment of the tap, so Game::gamePlayer must
// exist even where the account popup is shown in the end. The copy button is offered only when
// there is an ID to copy.
Routine CloudSaveGlobalIOS(AlertStyle style, EKey state) {
    return ShowCloudNotice(style, state, !Game::gamePlayer->CloudKitID.empty());
}

// Callers build the notice before this choice is made. With an account of the game's own it is
// dropped without reaching StartRoutine.
void ExplainCloudSave(MainUI& lobby, Routine notice) {
    if (HasOwnAccount()) {
        AccountPopup::Show();
    } else {
        lobby.StartRoutine(std::move(notice));
    }
}

// Takes the league step as a pointer to member, so both directions share the debug check and the
// same preparation. The race goes back to 0 before the step, so the step starts from the first
// race.
void ChangeLeague(void (GamePlayer::*change)()) {
    if (Game::isDebugBuild()) {
        GamePlayer& player = *Game::gamePlayer;
        player.HighestNow = Game::CorrectedNow().ToBinary();
        player.SetRace(0);
        (player.*change)();
    }
}

}  // namespace

// The position in CloudSaveStates must match the numeric value of CloudState: state 1 shows the
// element at index 1 and hides the others. The value is also kept, since OnStart applies it again.
void MainUI::SetCloudState(CloudState state) {
    cloudState = state;
    for (size_t i = 0; i < CloudSaveStates.size(); ++i) {
        SetActiveIfNeeded(CloudSaveStates[i], i == static_cast<size_t>(state));
    }
}

void MainUI::OnCloudSaveOff() {
    ExplainCloudSave(*this, ShowCloudNotice(AlertStyle::WarningAlertStyle, EKey::CLOUDSAVE_OFF, false));
}

void MainUI::OnCloudSaveProcessing() {
    ExplainCloudSave(*this, CloudSaveGlobalIOS(AlertStyle::InformationalAlertStyle, EKey::CLOUDSAVE_PROCESSING));
}

void MainUI::OnCloudSaveSaved() {
    ExplainCloudSave(*this, CloudSaveGlobalIOS(AlertStyle::InformationalAlertStyle, EKey::TOAST_CLOUDSAVE_SAVED));
}

void MainUI::OnSettings() {
    ShowPopup<PopupSettings>(Game::gamePlayer);
}

void MainUI::OnZone() {
    ShowPopup<PopupZoneList>(Game::leagueProgress);
}

void MainUI::ChangeName() const {
    if (PlayerNamePlate) {
        PopupPlateSelection::Open();
    }
}

void MainUI::OnIdle() const {
    PopupIdle::OpenPopup();
}

void MainUI::OnTrophies() const {
    PopupLeaderboard::Open();
}

void MainUI::OnInbox() const {
    PopupInbox::Open();
}

void MainUI::GrowthFund() const {
    PopupGrowthFund::OpenPopup();
}

void MainUI::PiggyBank() const {
    PopupPiggyBank::OpenFirst();
}

void MainUI::GotoBigEvent() const {
    PopupBigEvent::Open(PopupBigEvent::kStagesPage);
}

void MainUI::GotoSpeedStakeEvent() const {
    PopupSpeedStake::Open();
}

void MainUI::FirstWeekQuests() const {
    if (Game::gamePlayer) {
        PopupFirstWeek::OpenForPlayer();
    }
}

// Also the click action of the starter deal and shop deal shortcuts. Popups are closed first, so
// that none covers the page being scrolled to.
void MainUI::GotoStarterDeal() {
    PopupSystem::HideAll();
    HSnapSwiping::DoOnMain([](HSnapSwiping& swiper) { swiper.ScrollTo(LobbyPages::kShop); });
}

void MainUI::PlusProgress() {
    ChangeLeague(&GamePlayer::DebugAddLeagueProgress);
}

void MainUI::MinusProgress() {
    ChangeLeague(&GamePlayer::DebugRemoveLeagueProgress);
}

void MainUI::PlusRace() {
    if (Game::isDebugBuild()) {
        Game::gamePlayer->NextRace(true);
        NotifyChange(Game::gamePlayer);
    }
}

void MainUI::MinusRace() {
    if (!Game::isDebugBuild()) {
        return;
    }

    GamePlayer& player = *Game::gamePlayer;
    // Steps back within the current league and wraps at its start: race 3 becomes 2, while race 0
    // in a league of 10 races becomes 9. The league itself stays the same.
    player.SetRace((player.Race() > 0 ? player.Race() : Game::leagueProgress->GetRacesInLeague(player.League())) - 1);
    if (CloudKit::Instance) {
        CloudKit::RequestNextRaces();
    }
    NotifyChange(Game::gamePlayer);
}

void MainUI::RecorderRace() {
    if (Game::isDebugBuild()) {
        // Set ahead of the load; if the mode still stands when the lobby starts up again,
        // FollowUpRace reads it and opens the speed stake popup.
        LoadingUI::Mode = GameMode::RACEREPLAY;
        LeagueWidgetUI::LoadDueRace(*Game::gamePlayer);
    }
}

}  // namespace vt
