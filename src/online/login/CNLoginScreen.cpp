/*
 * Runs the login screen as a decision that is repeated from the top after each event. Decide looks
 * for an account, confirms its sign-in if compliance is still open, and ends by showing the
 * logins, showing the Start button or asking the compliance service. Logins, logout and compliance
 * all report back to handlers that call Start again, so the outcome is read from CloudKit's static
 * state and not passed along. The Start button leads to OnStartCo, which fetches a missing
 * profile, retrying until the gateway answers, and then hands over to the loader.
 */
#include "online/login/CNLoginScreen.h"

#include <limits>

#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/ProfileKeys.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "online/AWSServer.h"
#include "online/CloudKit.h"
#include "platform/core/log/Console.h"
#include "platform/device/Phone.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/graphics/Text.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_CLASS(CNLoginScreen, Component, GameTemplate, ButtonStart, LoginGroup, ICPGroup, ICPText, LoginButtonTapTap,
         LoginButtonWechat, LoginButtonApple, LoginButtonGuest, LogoutButton, ProcessingObject, PopupGo, PopupTitle,
         PopupText, PopupButtonClose, PopupButtonAgree, PopupButtonRetry, PopupButtonTerms, DebugText, RatingInfoEffect,
         TermsOfServiceTitle, TermsOfService, AgeRatingTitle, AgeRating, ConnectionErrorTitle, ConnectionError,
         LoginErrorTitle, LoginError, ComplianceErrorTitle, ComplianceError);
VT_METHODS(CNLoginScreen, OnStartButton, OnLoginTapTap, OnLoginWechat, OnLoginApple, OnGuest, OnLogout, OnGotoTerms,
           OnTOS, OnAgeRating, OnPopupClose, OnPopupAgree, OnPopupRetry);

namespace {

constexpr float kLookAgainSeconds = 1;
constexpr float kSecondsBeforeRetryOffer = 4;
constexpr float kSecondsAfterFetch = 1;

void Note(std::string_view step) {
    Console::Info("CNLogin Start {}", step);
}

void NoteFetch(std::string_view step) {
    Console::Info("CN Login OnStartCo {}", step);
}

void Remember(std::string_view key, const std::string& id) {
    SettingsStore::SetString(key, id);
    SettingsStore::Save();
}

LastValue<bool> IsSignedInToTapTap() {
    return LastValue<bool>(CloudKit::Instance->IsLoggedInTapTap());
}

Routine AdoptCloudProfile(Bytes data) {
    // A copy, because a logout during the wait below may change the static id.
    const std::string id = CloudKit::CN_LOGINID;
    Game::SetGamePlayer(GamePlayer::LoadOrCreate(id));
    co_await CloudKit::Instance->ProcessCloudKitSave(std::move(data), id, "");
    NoteFetch("6b");

    // The compliance service may log the player out at any moment.
    if (Game::gamePlayer) {
        Game::gamePlayer->Save(true);
        Remember(ProfileKeys::kLastAccount, id);
        NoteFetch("6c");
        CloudKit::ShowInDebugBuild("Save loaded from cloud");
    }
}

}  // namespace

// Creates the game controller if no earlier scene has done so.
void CNLoginScreen::OnWake() {
    Instance = this;
    if (!Singleton<Game>::Instance()) {
        Instantiate(GameTemplate);
    }
}

void CNLoginScreen::OnFrame() {
    if (CloudKit::Instance) {
        CloudKit::Instance->PerFrameUpdater();
    }
}

void CNLoginScreen::Start() {
    StartRoutine(Decide());
}

Routine CNLoginScreen::Decide() {
    Trace(0, "1");
    IsProcessing = false;
    SetText(ICPText, LoadingUI::ICPMessage());
    HideButtons();
    ProcessingObject->SetActive(false);
    PopupGo->SetActive(false);
    ChallengePageUI::Current = nullptr;

    // CloudKit may appear after this screen, so it is looked for once a second.
    while (!CloudKit::Instance) {
        co_await Seconds(kLookAgainSeconds);
    }
    Singleton<SceneReadyMarker>::DoIfNotNull([](SceneReadyMarker& marker) { marker.Ready = true; });
    // The logins are set up when CloudKit starts, which may be later in this frame.
    co_await NextFrame();

    Trace(1, "2");
    const bool hasCompliance = CloudKit::CN_COMPLIANCEDONE;
    // Must come before the next check, because it also sets CN_LOGINID. Both routines yield on
    // every path to their end, which the dereferencing relies on.
    bool hasAccount = *co_await LastValue<bool>(FindAccount());
    if (!hasCompliance && !CloudKit::CN_LOGINID.empty()) {
        hasAccount = *co_await LastValue<bool>(ConfirmSignIn());
    }
    if (!hasAccount) {
        ShowLogins();
        co_return;
    }

    Note("20");
    // Guests have no id to check and go straight to Start. An account without compliance goes to
    // the service, whose success runs Decide again.
    if (const bool isGuest = CloudKit::CN_LOGINID.empty(); hasCompliance || isGuest) {
        ShowStart();
    } else {
        StartCompliance();
    }
}

// Tries the sources in order: the save on this device, the id in memory, the stored id, and the
// TapTap session. The first trace bits show which of them was reached.
Routine CNLoginScreen::FindAccount() {
    // A reference, so each assignment below changes the id for the whole game.
    std::string& id = CloudKit::CN_LOGINID;
    if (GamePlayer::HasSave()) {
        Trace(2, "7");
        // The save outranks an id already in memory. An empty id here marks a guest, who still
        // counts as having an account.
        id = GamePlayer::SaveCloudID();
        if (id.empty()) {
            CloudKit::ShowInDebugBuild("Guest account found");
        }
        co_yield true;
        co_return;
    }

    if (id.empty()) {
        Trace(3, "8");
        id = SettingsStore::GetString(CloudKit::kLoginIdKey);
        if (!id.empty()) {
            Trace(4, "9");
            co_yield true;
            co_return;
        }
    }

    Trace(5, "10");
    // Reached with an id from memory too, and a live TapTap session then replaces it.
    if (*co_await IsSignedInToTapTap()) {
        Trace(6, "11");
        id = *co_await LastValue<std::string>(CloudKit::GetTapTapUserID());
    }
    if (!id.empty()) {
        Trace(7, "12");
    }
    co_yield !id.empty();
}

// Accounts of other logins pass at once, after any TapTap session is closed. A TapTap account
// whose session has ended gets one new login, and is logged out if that fails.
Routine CNLoginScreen::ConfirmSignIn() {
    Trace(8, "14");
    if (!CloudKit::IsTapTapLogin()) {
        Trace(13, "19b");
        CloudKit::LogoutTapTapOnly();
        co_yield true;
        co_return;
    }

    Trace(9, "15");
    bool isSignedIn = *co_await IsSignedInToTapTap();
    if (isSignedIn) {
        Trace(10, "16");
    } else {
        Trace(11, "17");
        // Without a completion, the result is learned by asking for the session again.
        co_await CloudKit::Instance->OnLoginTapTap(nullptr);
        isSignedIn = *co_await IsSignedInToTapTap();
        if (!isSignedIn) {
            Trace(12, "18");
            OnLogout();
        }
    }
    Note("19");
    co_yield isSignedIn;
}

void CNLoginScreen::HideButtons() {
    for (const Ref<Node>& node : {ButtonStart, ICPGroup, LogoutButton, LoginGroup, LoginButtonTapTap, LoginButtonWechat,
                                  LoginButtonApple, LoginButtonGuest}) {
        node->SetActive(false);
    }
}

// Starts from everything hidden, then shows the logins that this phone and build can use.
void CNLoginScreen::ShowLogins() {
    Trace(16, "25");
    HideButtons();
    LoginGroup->SetActive(true);
    LoginButtonTapTap->SetActive(true);
    // Android offers WeChat even when it is not installed; elsewhere it must be.
    LoginButtonWechat->SetActive(Device::IsAndroid() || CloudKit::GetWechatInstalled());
    LoginButtonApple->SetActive(CloudKit::CanLoginApple());
    LoginButtonGuest->SetActive(Game::isDebugBuild());
}

void CNLoginScreen::ShowStart() {
    Trace(15, "24");
    // Stored only here, once the account is accepted, for FindAccount to read at a later launch. A
    // guest stores an empty id, which FindAccount treats as none.
    Remember(CloudKit::kLoginIdKey, CloudKit::CN_LOGINID);

    HideButtons();
    ButtonStart->SetActive(true);
    ICPGroup->SetActive(true);
    LogoutButton->SetActive(Game::isDebugBuild());
}

// Both branches end in ComplianceErrorDoneHandler, which handles success as well as failure.
void CNLoginScreen::StartCompliance() {
    Trace(14, "21");
    ProcessingStart();
    if (Game::isDebugBuild() && !CloudKit::IsTapTapLogin()) {
        Note("22");
        StartRoutine(RandomizerdCompliancePopupCo());
    } else {
        Note("23");
        CloudKit::Instance->OnAntiAddictionAsync(Completion(&CNLoginScreen::ComplianceErrorDoneHandler), false);
    }
}

Routine CNLoginScreen::RandomizerdCompliancePopupCo() {
    const CloudKit::Alert question{
        .title = "Compliance Anti-Addiction", .text = "Use randomized ID?", .ok = "Yes", .cancel = "No"};
    // A popup that ends without an answer gives an empty optional, which is not above 0 and so
    // counts as No.
    const bool randomize = co_await LastValue<int>(CloudKit::SystemPopup(question)) > 0;
    CloudKit::Instance->OnAntiAddictionAsync(Completion(&CNLoginScreen::ComplianceErrorDoneHandler), randomize);
}

// The flag and the processing sign stay up until the next Decide takes them down.
void CNLoginScreen::ProcessingStart() {
    IsProcessing = true;
    HideButtons();
    ProcessingObject->SetActive(true);
}

void CNLoginScreen::OnLoginTapTap() {
    AskForConsent([](DoneAction done) { CloudKit::Instance->OnLoginTapTap(std::move(done)); });
}

void CNLoginScreen::OnLoginWechat() {
    AskForConsent([](DoneAction done) { CloudKit::Instance->OnLoginWechat(std::move(done)); });
}

void CNLoginScreen::OnLoginApple() {
    AskForConsent([](DoneAction done) { CloudKit::Instance->OnLoginApple(std::move(done)); });
}

// Starts the login only if the player agrees; closing the popup leaves the login buttons as they
// were. The login call is copied into the popup's action, which runs long after this method has
// returned.
void CNLoginScreen::AskForConsent(std::function<void(DoneAction)> logIn) {
    Popup(TermsOfServiceTitle, TermsOfService, {.close = true, .agree = true, .terms = true}, [=, this](bool agreed) {
        if (agreed) {
            ProcessingStart();
            logIn(Completion(&CNLoginScreen::LoginErrorDoneHandler));
        }
    });
}

void CNLoginScreen::LoginErrorDoneHandler(bool success) {
    StartOver(success, LoginErrorTitle, LoginError);
}

void CNLoginScreen::ComplianceErrorDoneHandler(bool success) {
    // Records the outcome before StartOver, as bit 23 for success or 24 for failure.
    Dbg(success ? 23 : 24);
    StartOver(success, ComplianceErrorTitle, ComplianceError);
}

void CNLoginScreen::ConnectionErrorDoneHandler(bool success) {
    StartOver(success, ConnectionErrorTitle, ConnectionError);
}

void CNLoginScreen::ShowConnectionErrorWithHandler(std::function<void()> doneHandler) {
    Popup(ConnectionErrorTitle, ConnectionError, {.close = true}, [=](bool) { doneHandler(); });
}

void CNLoginScreen::StartOver(bool success, const std::string& errorTitle, const std::string& error) {
    if (success) {
        Start();
    } else {
        Popup(errorTitle, error, {.close = true}, [this](bool) { Start(); });
    }
}

void CNLoginScreen::OnStartButton() {
    // A release build has no logout button here, but support can talk a player through this.
    if (RatingInfoEffect->IsDown) {
        return CloudKit::Instance->SecretLogout();
    }

    // If the player declines, the screen stays as it is and Start can be pressed again.
    StartRoutine(CloudKit::PermissionStoragePopup([this](bool accepted) {
        if (accepted) {
            ProcessingStart();
            StartRoutine(OnStartCo());
            CloudKit::SetEventUserID();
        }
    }));
}

Routine CNLoginScreen::OnStartCo() {
    Dbg(17);
    NoteFetch("1");
    // With a save on the device the cloud is not asked, and the game loads at once.
    if (!GamePlayer::HasSave()) {
        Dbg(18);
        NoteFetch("2");
        for (bool isAnswered = false; !isAnswered;) {
            // A fetch that ends without a value counts as unanswered, and the loop goes round
            // again.
            isAnswered = (co_await LastValue<bool>(FetchProfile())).value_or(false);
            if (!isAnswered) {
                co_await OfferRetry();
            }
            // Waits after a success as well. A failed round thus takes at least 5 seconds: 4
            // before the popup, then 1 after it is closed.
            co_await Seconds(kSecondsAfterFetch);
        }
    }

    Dbg(22);
    NoteFetch(GamePlayer::HasSave() ? "9 True" : "9 False");
    HandOver();
}

Routine CNLoginScreen::FetchProfile() {
    NoteFetch("3");
    auto result =
        co_await LastValue<AWSServer::CloudSaveResult>(AWSServer::LoadProfile(CloudKit::CN_LOGINID, "", false));
    // Ends without yielding, which OnStartCo takes as a failure.
    if (!result) {
        co_return;
    }

    NoteFetch("4");
    NoteFetch("5");
    Dbg(19);
    // Empty data is a valid answer: the account has nothing in the cloud, so the game goes on
    // without a save.
    if (!result->data.empty()) {
        Dbg(20);
        NoteFetch("6");
        co_await AdoptCloudProfile(std::move(result->data));
    }
    NoteFetch("7");
    co_yield true;
}

// Only waits for the popup to close; the new attempt is the next round of the loop in OnStartCo.
Routine CNLoginScreen::OfferRetry() {
    NoteFetch("8");
    co_await Seconds(kSecondsBeforeRetryOffer);
    Popup(ConnectionErrorTitle, ConnectionError, {.retry = true});
    co_await Until([this] { return !PopupGo->IsActive(); });
}

void CNLoginScreen::HandOver() {
    // Uses the loader if there is one in the scene, and otherwise loads the lobby's level
    // directly.
    if (const Ref<LoadingUI> loader = Singleton<LoadingUI>::Instance()) {
        loader->StartLoad();
    } else {
        LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
    }
}

// Clears the last account first, so that the search for a save is not tied to an earlier login.
// With a save, Decide runs again; without one, the game loads at once.
void CNLoginScreen::OnGuest() {
    Remember(ProfileKeys::kLastAccount, "");
    if (GamePlayer::HasSave()) {
        Start();
    } else {
        HandOver();
    }
}

void CNLoginScreen::OnLogout() {
    CloudKit::OnLogout([this] { DoneHandler(); });
}

void CNLoginScreen::OnGotoTerms() {
    Device::GetPhone().shell.OpenInBrowser(Game::settings().Services.TermsPage);
}

void CNLoginScreen::OnTOS() {
    Popup(TermsOfServiceTitle, TermsOfService, {.close = true, .terms = true});
}

void CNLoginScreen::OnAgeRating() {
    Popup(AgeRatingTitle, AgeRating, {.close = true});
}

// There is one popup, so a new one takes over the texts, the buttons and the action of the one
// before, whose action is then never called. Buttons not named by the caller are hidden.
void CNLoginScreen::Popup(const std::string& title, const std::string& text, PopupButtons buttons,
                          DoneAction doneAction) {
    SetText(PopupTitle, title);
    SetText(PopupText, text);
    PopupButtonClose->SetActive(buttons.close);
    PopupButtonAgree->SetActive(buttons.agree);
    PopupButtonRetry->SetActive(buttons.retry);
    PopupButtonTerms->SetActive(buttons.terms);

    popupAction = std::move(doneAction);
    PopupGo->SetActive(true);
}

void CNLoginScreen::ClosePopup(bool agreed) {
    // Hidden before the action runs, because the action may open the popup anew, as StartOver does
    // after a failed login.
    PopupGo->SetActive(false);
    // Emptied before the call for the same reason: clearing it afterwards would wipe out the
    // action of a popup opened meanwhile.
    if (const DoneAction action = std::exchange(popupAction, nullptr)) {
        action(agreed);
    }
}

CNLoginScreen::DoneAction CNLoginScreen::Completion(void (CNLoginScreen::*handler)(bool)) {
    // The reference is tested when the service answers, so a late answer to a closed screen is
    // dropped.
    return [screen = Ref<CNLoginScreen>(this), handler](bool success) {
        if (screen) {
            (*screen.*handler)(success);
        }
    };
}

void CNLoginScreen::Dbg(int num) {
    // Bits 0 to 31 fit, and a shift beyond them would be undefined. Bits add up over the life of
    // the screen and are not cleared by Start. A guest with a save sets 0, 1, 2 and 15 on the way
    // to the Start button, which shows as 1 + 2 + 4 + 32768 = 32775.
    if (num >= 0 && num < std::numeric_limits<uint32_t>::digits) {
        currentDbg |= 1U << num;
    }
    // Asked for once and kept, as this runs at every step.
    if (versionCache.empty()) {
        versionCache = CloudKit::GetVersionDescription();
    }
    if (DebugText) {
        SetText(DebugText, fmt::format("{}-{}", versionCache, currentDbg));
    }
}

// The bit and the logged step are numbered separately: bit 14, for example, goes with step 21.
void CNLoginScreen::Trace(int bit, std::string_view step) {
    Dbg(bit);
    Note(step);
}

const bool CNLoginScreen::forgotten = Engine::RestoreAtEnd(Instance, IsProcessing);

}  // namespace vt
