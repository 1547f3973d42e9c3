/*
 * Keeps JSON copies of a profile in the settings store, each under a prefix followed by the
 * profile's CloudKitID. Set and Delete build that key themselves, while GetBackupGamePlayer takes
 * it whole, so its caller must join prefix and id.
 */
#include "online/Backup_GamePlayer.h"

#include "game/profile/GamePlayer.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/scene/Engine.h"
#include "platform/storage/SettingsStore.h"

namespace vt {

void Backup_GamePlayer::Set(const GamePlayer& profile, bool isCover) {
    const std::string key = std::string(NeedBackup) + profile.CloudKitID;
    // An empty prefix turns this off. Without isCover the first copy stays, and later calls for
    // the same id change nothing.
    if (!NeedBackup.empty() && (isCover || !SettingsStore::Has(key))) {
        SettingsStore::SetString(key, Json::Write(profile));
    }
}

void Backup_GamePlayer::Delete(const GamePlayer& profile) {
    for (const std::string_view prefix : NeedDeleteBackup) {
        if (const std::string key = std::string(prefix) + profile.CloudKitID; SettingsStore::Has(key)) {
            SettingsStore::Delete(key);
        }
    }
}

std::shared_ptr<GamePlayer> Backup_GamePlayer::GetBackupGamePlayer(std::string_view key) {
    if (!SettingsStore::Has(key)) {
        return nullptr;
    }

    try {
        return Json::Read<std::shared_ptr<GamePlayer>>(SettingsStore::GetString(key));
    } catch (const MalformedDataError& failure) {
        Console::Error("Backup_GamePlayer/GetBackupGamePlayer/key:{} e:{}", key, failure.what());
        // Once it is gone, Set can write a new copy under this key even without isCover.
        SettingsStore::Delete(key);
        return nullptr;
    }
}

const bool Backup_GamePlayer::forgotten = Engine::RestoreAtEnd(NeedBackup);

}  // namespace vt
