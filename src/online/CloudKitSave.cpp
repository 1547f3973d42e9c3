#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/ProfileKeys.h"
#include "online/AWSServer.h"
#include "online/CloudKit.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Enum.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"
#include "social/PopupFriendList.h"

namespace vt {
namespace {

constexpr float kRetrySeconds = 4;
constexpr int kLocalTime = 1;

/// False after a logout, which may come while a fetch is out.
bool HasProfile() {
    return Singleton<Game>::Instance() && Game::gamePlayer;
}

void SetIfEmpty(std::string& field, const std::string& value) {
    if (field.empty()) {
        field = value;
    }
}

void ForceNextSaves(GamePlayer& player) {
    player.LastSaveHash.clear();
    player.LastCloudSaveHash.clear();
}

/// Makes `player` the current profile, and builds the lobby anew on it.
void SwitchTo(const std::shared_ptr<GamePlayer>& player, std::string_view reason) {
    MPBehaviour::ReplaceAssignment(Game::gamePlayer, player);
    Game::SetGamePlayer(player);
    ForceNextSaves(*player);

    Console::Info("Reloading metagame because of {}", reason);
    LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
}

/// Gives the current profile the ids that it lacks, and lets it be uploaded from now on.
void FinishCheck(const std::string& cloudID, const std::string& googleID) {
    const std::shared_ptr<GamePlayer> current = Game::gamePlayer;
    SetIfEmpty(current->CloudKitID, cloudID);
    SetIfEmpty(current->GoogleID, googleID);

    MPBehaviour::NotifyChange(current);
    current->Save();
    current->CheckedCloudKit = true;
}

/// The next upload overwrites the cloud's copy, so this may be the last chance to rescue it.
void KeepUnreadableCopy(ByteView data, const std::string& cloudID) {
    Console::Error("The cloud's copy of the profile cannot be read, and is kept as a backup");
    SettingsStore::SetString(ProfileKeys::Backup(cloudID, "cloud"), ToText(data));
    SettingsStore::Save();
}

}  // namespace

void CloudKit::SavePlayerProfile(Bytes data, std::string id, int64_t counter) {
    if (status != Status::LOGGEDIN) {
        return;
    }
    if (id.empty()) {
        return EndUpload(false);
    }

    ProcessingSave = true;
    Indicate(CloudState::Processing);
    StartRoutine(
        AWSServer::SaveProfile(std::move(id), counter, std::move(data), std::bind_front(&CloudKit::EndUpload, this)));
}

void CloudKit::EndUpload(bool succeeded) {
    if (succeeded) {
        const DateTime now = Game::CorrectedNow().WithKind(DateKind::Unspecified);
        SavePlayerProfileCallback(now.ToUnixMilliseconds(), kLocalTime);
    } else {
        StartRoutine(AndroidRetry());
    }
}

Routine CloudKit::SavePlayerProfileSuccessful(int64_t /*timestamp*/, int /*local*/) {
    co_await NextFrame();
    Indicate(CloudState::Saved);
    if (Game::lowImportantData) {
        Game::lowImportantData->LastCloudSave = WallClock::Now().ToBinary();
    }
}

Routine CloudKit::AndroidRetry() {
    ProcessingSave = false;
    Indicate(CloudState::Off);
    status = Status::ERROR;

    co_await Seconds(kRetrySeconds);
    CheckAccount(true);
    if (Game::settings().CNVersion) {
        co_return;
    }

    co_await Until([this] { return status != Status::CHECKING; });
    if (status == Status::LOGGEDIN) {
        StartRoutine(CheckCloudkitSave());
    }
}

Routine CloudKit::CheckCloudkitSave() {
    if (ProcessingSave) {
        co_return;
    }

    ProcessingSave = true;
    TriedToLoadProfile = true;
    Diagnose("Started checking cloudkit save");
    Indicate(CloudState::Processing);
    StartRoutine(AWSCheckSave(false, "", false));
}

Routine CloudKit::AWSCheckSave(bool /*newID*/, std::string newGoogleID, bool strongLoad) {
    const std::string id = AWSServer::GetProfileBackupID();
    auto result = co_await LastValue<AWSServer::CloudSaveResult>(AWSServer::LoadProfile(id, newGoogleID, strongLoad));

    ProcessingSave = false;
    if (!HasProfile() || Game::gamePlayer->CloudKitID != id) {
        co_return;
    }

    const std::string& ownGoogleID = Game::gamePlayer->GoogleID;
    if (!result || result->cloudID.empty()) {
        StartRoutine(AndroidRetry());
    } else if (!result->data.empty()) {
        Scheduled.push_back(ProcessCloudKitSave(std::move(result->data), result->cloudID, newGoogleID));
    } else if (!ownGoogleID.empty() && ownGoogleID != newGoogleID) {
        Scheduled.push_back(ProcessNewPlayer(result->cloudID, newGoogleID));
    } else {
        Console::Info("AWS generated new ID, but client already have one.");
        Scheduled.push_back(ProcessNewPlayer(id, ""));
    }
}

Routine CloudKit::ProcessCloudKitSave(Bytes data, std::string cloudID, std::string googleID) {
    co_await NextFrame();
    ProcessingSave = false;
    if (!HasProfile()) {
        co_return;
    }

    if (const std::shared_ptr<GamePlayer> copy = GamePlayer::LoadOrCreate(ByteView(data))) {
        TakeCloudCopy(copy, cloudID);
    } else {
        KeepUnreadableCopy(data, cloudID);
    }
    FinishCheck(cloudID, googleID);
    Indicate(CloudState::Saved);

    if (!PopupFriendList::UpdatingOwnData() && !Game::gamePlayer->AccessTokenConfirmed) {
        PopupFriendList::UpdateOwnData();
    }
}

void CloudKit::TakeCloudCopy(const std::shared_ptr<GamePlayer>& copy, const std::string& cloudID) {
    if (Game::settings().CNVersion) {
        SetIfEmpty(copy->CloudKitID, cloudID);
    }

    if (const std::string& ownID = Game::gamePlayer->CloudKitID; !ownID.empty() && ownID != cloudID) {
        Diagnose("Switching to other account");
        SwitchTo(GamePlayer::LoadOrCreate(cloudID), "switching account");
    }

    if (SettingsStore::GetInt(ProfileKeys::SavedLocally(Game::gamePlayer->CloudKitID)) <= 0) {
        Diagnose("Replacing local save by cloudkit save.");
        SwitchTo(copy, "replacing local save by cloudkit save.");
    } else {
        Diagnose("Merging cloudkit save into local save. " + EnumName(copy->League()));
        Game::gamePlayer->MergeIn(*copy);
    }
}

Routine CloudKit::ProcessNewPlayer(std::string cloudID, std::string googleID) {
    co_await NextFrame();
    ProcessingSave = false;
    if (!HasProfile()) {
        co_return;
    }

    if (GamePlayer& current = *Game::gamePlayer; current.CloudKitID.empty() || current.CloudKitID == cloudID) {
        current.CheckedCloudKit = true;
        current.CloudKitID = cloudID;
        SetIfEmpty(current.GoogleID, googleID);
        ForceNextSaves(current);
        current.Save(true);
    } else {
        SwitchTo(GamePlayer::LoadOrCreate(cloudID), "switching account");
        FinishCheck(cloudID, googleID);
    }
    RequestNextRaces();
}

void CloudKit::SignInAndroid() {
    StartRoutine(AndroidLogin(false));
}

Routine CloudKit::AndroidLogin(bool /*retrying*/) {
    if (!Game::settings().CNVersion || !Device::IsAndroid()) {
        co_return;
    }

    co_await Until([] { return Game::gamePlayer != nullptr; });
    if (Game::gamePlayer->CloudKitID.empty()) {
        Game::gamePlayer->CloudKitID = "device_a_" + Device::Current().uniqueId;
        MPBehaviour::NotifyChange(Game::gamePlayer);
    }
    status = Status::LOGGEDIN;
    Console::Info("AndroidLogin:Skipping");
}

void CloudKit::AndroidError(const std::string& message) {
    if (Instance) {
        Instance->StartRoutine(SystemPopup({.title = Game::localization->Get(Localization::EKey::CLOUDSAVE_ANDROID),
                                            .text = "Google Save Error: " + message,
                                            .ok = Game::localization->Get(Localization::EKey::CLOSE)}));
    }
}

std::string CloudKit::AndroidUserId() {
    if (Game::settings().CNVersion && Device::IsAndroid()) {
        return "";
    }

    // The id of a platform account is this prefix and a number, and this edition never learns the number.
    constexpr std::string_view kPlatformPrefix = "gp_";
    Console::Info("AndroidID:");
    return AWSServer::GetProfileBackupID() == kPlatformPrefix ? std::string(kPlatformPrefix) : "";
}

}  // namespace vt
