/*
 * Acts on new remote settings and asks the player to update an app that is too old. A required
 * version prompts again and again, and a suggested one asks once per check and can be skipped.
 * Both come in separate values for the China edition, Android and other devices. The flag
 * handlingAppUpdate lets one check run at a time.
 */
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "lobby/MainUI.h"
#include "online/CloudKit.h"
#include "platform/core/text/Collation.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

// The edition is tested before the device, so a China build on Android gets the China value.
const std::string& ForThisBuild(const std::string& china, const std::string& android, const std::string& other) {
    if (Game::settings().CNVersion) {
        return china;
    }
    return Device::IsAndroid() ? android : other;
}

// An equal version does not count as older.
bool IsAppOlderThan(const std::string& version) {
    return Collate(CloudKit::GetVersionDescription(), version) < 0;
}

Routine UpdatePopup(EKey title, const std::string& version, std::string skipButton = "") {
    Localization& texts = *Game::localization;
    return CloudKit::SystemPopup({.style = CloudKit::AlertStyle::InformationalAlertStyle,
                                  .title = Format(texts.Get(title), texts.Get(EKey::GAMENAME), version),
                                  .ok = texts.Get(EKey::UPDATECONFIRM),
                                  .cancel = std::move(skipButton)});
}

// Takes the version by value, so the routine owns the text across its waits.
Routine DemandUpdate(std::string version) {
    co_await UpdatePopup(EKey::FORCEDUPDATE_0NAME_1VERSION, version);
    co_await CloudKit::ShowStorePage();
    // Gives the caller's loop at least one frame per round, even if the popup and the store page
    // return at once.
    co_await NextFrame();
}

Routine SuggestUpdate() {
    const std::optional<int> answer =
        co_await LastValue<int>(UpdatePopup(EKey::SUGGESTEDUPDATE_0NAME_1VERSION, Game::GetSuggestedUpdateVersion(),
                                            Game::localization->Get(EKey::UPDATESKIP)));
    // An empty optional is never greater than 0, so a popup that ends without an answer counts as
    // a skip.
    if (answer > 0) {
        co_await CloudKit::ShowStorePage();
    }
}

}  // namespace

void Game::HandleRemoteSettings() {
    ReadRemoteSwitches();
    StartRoutine(HandleAppUpdate(""));
    if (Singleton<MainUI>::Instance()) {
        MainUI::ProfileRequests();
    }
}

std::string Game::GetForcedUpdateVersion() {
    return ForThisBuild(ForcedUpdateVersionCN, ForcedUpdateVersionGP, ForcedUpdateVersion);
}

std::string Game::GetSuggestedUpdateVersion() {
    return ForThisBuild(SuggestedUpdateVersionCN, SuggestedUpdateVersionGP, SuggestedUpdateVersion);
}

bool Game::HasToForceUpdate() {
    return IsAppOlderThan(GetForcedUpdateVersion());
}

bool Game::HasSuggestedUpdate() {
    return IsAppOlderThan(GetSuggestedUpdateVersion());
}

Routine Game::HandleAppUpdate(std::string profileVersion) {
    co_await Until([] { return static_cast<bool>(CloudKit::Instance); });

    const std::string current = CloudKit::GetVersionDescription();
    // New settings can start this routine again while an earlier run still waits for the player;
    // without the flag, prompts would pile up.
    if (handlingAppUpdate || current.empty() || Contains(current, "editor")) {
        co_return;
    }

    handlingAppUpdate = true;
    // The prompt returns for as long as the app is too old.
    while (!profileVersion.empty() || HasToForceUpdate()) {
        co_await DemandUpdate(profileVersion.empty() ? GetForcedUpdateVersion() : profileVersion);
    }
    if (HasSuggestedUpdate()) {
        co_await SuggestUpdate();
    }
    handlingAppUpdate = false;
}

}  // namespace vt
