#include <cmath>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/ProfileKeys.h"
#include "online/AWSServer.h"
#include "online/CloudKit.h"
#include "online/login/CNLoginScreen.h"
#include "platform/core/log/Console.h"
#include "platform/device/Phone.h"
#include "platform/scene/Time.h"
#include "platform/storage/SettingsStore.h"

namespace vt {
namespace {

using DoneAction = CloudKit::DoneAction;

constexpr std::string_view kTapTapSuffix = ".tt";
constexpr float kWechatWaitSeconds = 8;
constexpr int kWechatTimedOut = 1221;

constexpr int kFramesForUploadToStart = 5;
constexpr float kLongestUploadWaitSeconds = 60;
constexpr float kWaitBarSeconds = 10;
constexpr float kWaitBarStart = 0.01f;

void Report(const DoneAction& doneAction, bool success) {
    if (doneAction) {
        doneAction(success);
    }
}

void AcceptLogin(const std::string& id, const DoneAction& doneAction) {
    CloudKit::CN_LOGINID = id;
    if (Game::isDebugBuild()) {
        CloudKit::Instance->StartRoutine(
            CloudKit::DebugShowMessage("user id logged in:\n" + id, std::bind_front(Report, doneAction, true)));
    } else {
        Report(doneAction, true);
    }
}

Routine LogInToTapTap(DoneAction doneAction) {
    const auto login = Device::GetPhone().tapTap.SignIn({"public_profile"});
    co_await login;

    if (const std::optional<TapTap::Account>& account = login.Value().account) {
        AcceptLogin(CloudKit::MakeTTUserID(*account), doneAction);
        co_return;
    }
    if (login.Value().errorCode == TapTap::Login::kCancelled) {
        Console::Info("登录取消");
    }
    Report(doneAction, false);
}

Routine LogInToApple(DoneAction doneAction) {
    const auto login = Device::GetPhone().apple.SignIn();
    co_await login;

    if (const std::optional<std::string>& userId = login.Value().userId) {
        AcceptLogin(CloudKit::MakeAppleID(*userId), doneAction);
        co_return;
    }
    Report(doneAction, false);
    if (const std::optional<AppleSignIn::Failure>& failure = login.Value().failure) {
        Console::Error("{} {}", failure->codeName, failure->text);
    }
}

void EndWechatExchange(const std::string& reply) {
    if (reply.empty() || reply == "error") {
        CloudKit::CN_LOGINID.clear();
        Report(CloudKit::WechatLoginDoneAction, false);
    } else {
        AcceptLogin(reply, CloudKit::WechatLoginDoneAction);
    }
}

Routine AwaitUpload() {
    for (int i = 0; i < kFramesForUploadToStart; ++i) {
        co_await NextFrame();
    }

    const float start = Time::RealNow();
    while (CloudKit::ProcessingSave && Time::RealNow() - start < kLongestUploadWaitSeconds) {
        const float bar = std::min(std::fmod(Time::Now(), kWaitBarSeconds) / kWaitBarSeconds + kWaitBarStart, 1.0f);
        CloudKit::ShowLoadingScreen(bar, false, Game::localization->Get(Localization::EKey::CLOUDSAVE));
        co_await NextFrame();
    }
    CloudKit::ShowLoadingScreen(-1, false, "");
}

}  // namespace

void CloudKit::InitTapTap() {
    Console::Info("CKTT InitTapTap");
    const ServiceSettings& services = Game::settings().Services;
    const Phone& phone = Device::GetPhone();

    phone.tapTap.Start({.region = "China",
                        .language = "ChineseSimplified",
                        .clientId = services.TapTapClientId,
                        .clientToken = services.TapTapClientToken,
                        .logs = Game::isDebugBuild(),
                        .collectsAdvertiserId = true,
                        .reportsPurchasesItself = false,
                        .offersAccountSwitch = true,
                        .usesAgeRange = true});
    phone.apps.WechatInit(services.WECHAT_ID, services.AppLink, Game::isDebugBuild() && !GamePlayer::HasSave());

    TapTapInited = true;
    CN_COMPLIANCEDONE = false;
    hasAppleSignIn = CanLoginApple();
    Console::Info("Started Initializing TapTap");
}

Routine CloudKit::IsLoggedInTapTap() const {
    Console::Info("CKTT IsLoggedInTapTap");
    if (!TapTapInited) {
        co_yield false;
        co_return;
    }

    const auto account = Device::GetPhone().tapTap.SignedInAccount();
    co_await account;
    co_yield account.Value().has_value();
}

Routine CloudKit::GetTapTapUserID() {
    Console::Info("CKTT GetTapTapUserID");
    const auto account = Device::GetPhone().tapTap.SignedInAccount();
    co_await account;
    co_yield account.Value() ? MakeTTUserID(*account.Value()) : std::string();
}

std::string CloudKit::MakeTTUserID(const TapTap::Account& account) {
    return fmt::format("{}.{}{}", account.openId, account.unionId, kTapTapSuffix);
}

bool CloudKit::IsTapTapLogin() {
    return CN_LOGINID.ends_with(kTapTapSuffix);
}

RoutineHandle CloudKit::OnLoginTapTap(DoneAction doneAction) {
    Console::Info("CKTT OnLoginTapTap");
    ShowInDebugBuild("TapTap::SignIn");
    return StartRoutine(LogInToTapTap(std::move(doneAction)));
}

bool CloudKit::GetWechatInstalled() {
    return Device::GetPhone().apps.IsWechatInstalled();
}

void CloudKit::OnLoginWechat(DoneAction doneAction) {
    Console::Info("CKTT OnLoginWechat");
    WechatLoginDoneAction = std::move(doneAction);

    if (GetWechatInstalled()) {
        Device::GetPhone().apps.WechatLogin();
        StartRoutine(WaitCallback(std::bind_front(&CloudKit::WechatLoginDelegate, this)));
    } else {
        Device::GetPhone().shell.OpenInBrowser(Game::settings().Services.WechatWebsite);
        Report(WechatLoginDoneAction, false);
    }
}

Routine CloudKit::WaitCallback(std::function<void(int, const std::string&)> callback) {
    for (float elapsed = Time::Delta(); elapsed <= kWechatWaitSeconds; elapsed += Time::Delta()) {
        const MVImpl::Callback answer = GetCallback();
        co_await NextFrame();
        if (answer.status >= 0) {
            callback(answer.status, answer.message);
            co_return;
        }
    }
    callback(kWechatTimedOut, "Timed out");
}

void CloudKit::WechatLoginDelegate(int result, const std::string& code) {
    if (result == MVImpl::Callback::kSuccess && !code.empty()) {
        StartRoutine(AWSServer::WechatLogin(code, EndWechatExchange));
    } else {
        Report(WechatLoginDoneAction, false);
    }
}

Routine CloudKit::WechatLoginWaiter() {
    co_await Seconds(kWechatWaitSeconds);
    if (CNLoginScreen::Instance && CNLoginScreen::IsProcessing) {
        CNLoginScreen::Instance->Start();
    }
}

bool CloudKit::CanLoginApple() {
    return Device::GetPhone().apple.IsSupported();
}

std::string CloudKit::MakeAppleID(const std::string& appleID) {
    return appleID + ".apple";
}

void CloudKit::OnLoginApple(DoneAction doneAction) {
    Console::Info("CKTT OnLoginApple");
    if (hasAppleSignIn) {
        OnLoginAppleStrong(std::move(doneAction));
    }
}

void CloudKit::OnLoginAppleStrong(DoneAction doneAction) {
    Console::Info("CKTT OnLoginAppleStrong");
    StartRoutine(LogInToApple(std::move(doneAction)));
}

void CloudKit::SetEventUserID() {
    Console::Info("CKTT SetEventUserID");
    if (!CN_COMPLIANCEID.empty()) {
        Device::GetPhone().tapTap.NamePlayer(CN_COMPLIANCEID, "{}");
        ShowInDebugBuild("TapTap::NamePlayer " + CN_COMPLIANCEID);
    }
}

void CloudKit::LogoutTapTapOnly() {
    Device::GetPhone().tapTap.SignOut();
}

void CloudKit::OnLogout(const Action& doneAction) {
    ShowInDebugBuild("OnLogout");
    Console::Info("CKTT OnLogout");

    CN_LOGINID.clear();
    CN_COMPLIANCEID.clear();
    CN_COMPLIANCEDONE = false;
    LogoutTapTapOnly();
    Device::GetPhone().compliance.End();

    Game::SetGamePlayer(nullptr);
    SettingsStore::SetString(ProfileKeys::kLastAccount, std::string(GamePlayer::CNVersionEmptyIDMarker));
    SettingsStore::SetString(kLoginIdKey, "");
    SettingsStore::Save();

    if (doneAction) {
        doneAction();
    }
    Singleton<LoadingUI>::DoIfNotNull([](LoadingUI& loader) { loader.ChooseLoadingScene(); });
}

void CloudKit::SecretLogout() {
    StartRoutine(SecretLogoutCo());
}

Routine CloudKit::SecretLogoutCo() {
    if (Game::gamePlayer) {
        Game::gamePlayer->Save(true);
    }

    const Alert question{.style = AlertStyle::WarningAlertStyle,
                         .title = "登出账号",
                         .text = "确定要登出账号吗？",
                         .ok = "是",
                         .cancel = "否"};
    if (co_await LastValue<int>(SystemPopup(question)) <= 0) {
        co_return;
    }

    if (Game::gamePlayer && Instance) {
        co_await AwaitUpload();
    }
    OnLogout();
}

}  // namespace vt
