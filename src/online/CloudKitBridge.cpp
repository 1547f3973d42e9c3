#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Phone.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

constexpr float kLowPowerCacheSeconds = 10;

AndroidImpl& Native() {
    return Device::GetPhone().native;
}

/// China's Android phones have no common push service.
bool LacksPushService() {
    return Game::settings().CNVersion && Device::IsAndroid();
}

}  // namespace

std::string CloudKit::GetVersionDescription() {
    if (versionDescription.empty()) {
        versionDescription = Native().GetVersionDescription();
    }
    if (!versionDescription.empty()) {
        return versionDescription;
    }

    const std::string& version = Device::Current().appVersion;
    return fmt::format("{}({})", version, Split(version, ".").back());
}

int CloudKit::GetAndroidAPILevel() {
    try {
        return Native().ApiLevel();
    } catch (const std::exception& failure) {
        Console::Error("{}", failure.what());
        return 0;
    }
}

std::string CloudKit::GetLocaleCountry() {
    if (Game::settings().CNVersion) {
        return Game::gamePlayer && !Game::gamePlayer->Region.empty() ? Game::gamePlayer->Region : "?";
    }

    _LocaleCountry = Native().GetLocaleCountry();
    return _LocaleCountry;
}

bool CloudKit::IsLowPowerMode(bool saveCalls) {
    if (!saveCalls || Time::RealNow() - lowPowerLastTimeCheck > kLowPowerCacheSeconds) {
        lowPowerLastTimeCheck = Time::RealNow();
        lowPowerLastTimeValue = Native().IsLowPowerMode();
    }
    return lowPowerLastTimeValue;
}

int64_t CloudKit::SystemSeconds() {
    return Native().SystemSeconds();
}

int64_t CloudKit::ConvertToUTC(int64_t timestamp) {
    return Native().ConvertToUTC(timestamp);
}

int64_t CloudKit::ConvertToLocalTimezone(int64_t timestamp) {
    return Native().ConvertToLocalTimezone(timestamp);
}

std::string CloudKit::GetSchemaUrl() {
    const AndroidImpl::Links links = Native().GetSchemaUrl();
    GetSchemaUrlCallback(links.schemaUrl, links.clipboardUrl);
    return schemaUrl;
}

bool CloudKit::AndroidNotificationsEnabled() {
    return !LacksPushService() && Native().AndroidNotificationsEnabled();
}

bool CloudKit::NotificationsEnabled() {
    return AndroidNotificationsEnabled();
}

std::vector<std::string> CloudKit::GetNotificationsAndClear() {
    return LacksPushService() ? std::vector<std::string>() : Native().GetNotificationsAndClear();
}

void CloudKit::StartGettingAPNToken() {
    Game::RunAcrossScenes(GetAndroidNotificationToken());
}

Routine CloudKit::GetAndroidNotificationToken() {
    if (LacksPushService()) {
        co_return;
    }

    const Eventual<std::string> token = Native().GetNotificationToken();
    co_await token;
    co_await NextFrame();
    Singleton<Game>::DoIfNotNull([&](Game& game) { game.APNDeviceToken(token.Value()); });
}

void CloudKit::SetProcessingLocalization(const std::string& localization) {
    Native().SetProcessingLocalization(localization);
}

void CloudKit::SetLocalizations() {
    Native().SetLocalizations(Game::localization->Get(EKey::READFAQ), Game::localization->Get(EKey::REPORTNAME));
}

void CloudKit::ShowLoadingScreen(float loaded, bool /*showStatusBar*/, const std::string& tipText) {
    Native().ShowLoadingPage(loaded, tipText);
}

void CloudKit::OpenSettings() {
    Native().OpenSettings();
}

void CloudKit::AndroidBackup() {
    Native().AndroidBackup();
}

void CloudKit::Vibrate(int type) {
    if (type == 0) {
        Device::GetPhone().shell.Vibrate();
    } else {
        Native().Haptic();
    }
}

void CloudKit::Test() {
    Native().Test();
}

void CloudKit::ShareString(const std::string& desc, const std::string& str, bool isShare, bool /*isUrl*/) {
    if (isShare) {
        Native().ShareString(desc, str);
    } else {
        Device::GetPhone().shell.CopyToClipboard(str);
    }
}

void CloudKit::ShareImage(const std::string& file) {
    Native().ShareImage(file);
}

void CloudKit::CopyAccountUID() {
    if (!Game::gamePlayer) {
        return;
    }

    const Localization& texts = *Game::localization;
    const GamePlayer& player = *Game::gamePlayer;
    ShareString("", fmt::format("UID: {}\n{}: {}", player.CloudKitID, texts.Get(EKey::NAME), player.Name), false,
                false);
    StartRoutine(SystemPopup({.text = texts.Get(EKey::COPIEDTOCLIPBOARD), .ok = texts.Get(EKey::CLOSE)}));
}

void CloudKit::RequestReview(bool /*goToStore*/) {
    if (Game::settings().CNVersion) {
        Game::RunAcrossScenes(TapTapReviewCo());
    } else {
        Native().RequestReview();
    }
}

Routine CloudKit::TapTapReviewCo() {
    const Alert request{
        .title = "请对Velotrax做出评价",
        .text = "抵制诱导好评，拒绝情绪发泄。\n请留下你客观真实的评价，这将帮助我们改善玩家的游戏体验。",
        .ok = "去评价",
        .cancel = "取消"};
    if (co_await LastValue<int>(SystemPopup(request)) > 0) {
        Device::GetPhone().tapTap.OpenReviewPage();
    }
}

void CloudKit::TapTapStartUpdate(Action done) {
    Device::GetPhone().tapTap.OfferUpdate(std::move(done));
}

Routine CloudKit::ShowStorePage() {
    const Eventual<bool> closed;
    TapTapStartUpdate([closed] { closed.Give(true); });
    co_await closed;
}

void CloudKit::CustomURL(const std::string& /*url*/, ByteView /*data*/, const CustomURLAction& /*callback*/) {
    Console::Error("Not implemented on Android");
}

void CloudKit::PointScreenSizeCallback(float width, float height) {
    Console::Info("Screen point size: {} x {}", width, height);
    pointScreenWidth = width;
    pointScreenHeight = height;
}

void CloudKit::GetSchemaUrlCallback(const std::string& url, const std::string& clp) {
    Console::Info("Schema url: {}", url);
    if (!url.empty()) {
        schemaUrl = url;
    }
    clipboard = clp;
}

void CloudKit::GetVersionDescriptionCallback(const std::string& version) {
    Console::Info("Version Description: {}", version);
    versionDescription = version;
}

void CloudKit::CustomURLCallback(const std::string& url, ByteView data) {
    if (const auto waiting = CustomURLHandler.extract(url)) {
        waiting.mapped()(data.empty() ? std::nullopt : std::optional(ToBytes(data)));
    }
}

}  // namespace vt
