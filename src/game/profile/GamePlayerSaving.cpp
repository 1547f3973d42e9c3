/*
 * Writes the profile to local storage and passes it on to the cloud. Save refuses profiles from
 * newer apps, puts off writing while a race is on screen, and skips the write when the digest
 * shows no change. During such a delay the currencies sit in a small separate backup, which the
 * next save merges back. Uploads usually wait in a routine so that several saves end in one, and a
 * newer routine replaces the older one in its slot. Digests of the last local and last cloud save
 * decide whether there is anything left to do.
 */
#include <algorithm>
#include <utility>

#include "framework/compression/Compression.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/ProfileKeys.h"
#include "online/CloudKit.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"
#include "race/screens/CoreDrivingUI.h"

namespace vt {
namespace {

constexpr std::string_view kBackupCoinsKey = "FastBackupSC";
constexpr std::string_view kBackupGemsKey = "FastBackupHC";
constexpr std::string_view kBackupRingsKey = "FastBackupRings";
constexpr std::string_view kBackupAccountKey = "FastBackupID";

constexpr float kRaceStartPollSeconds = 1;

bool IsRaceOnScreen() {
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    return display && display->IsRacingUIVisible();
}

bool IsRaceStarting() {
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    return display && display->GetNode().IsActive() && display->IsReadyToStartRace();
}

/// An older app must not overwrite what it does not understand, so it asks for an update instead.
bool RefuseIfFromNewerApp(const GamePlayer& player) {
    const std::string appVersion = CloudKit::GetVersionDescription();
    // Both comparisons are on text, character by character. Either one alone is enough to refuse
    // the save.
    const bool hasNewerFormat = player.ProcessedVersion > GamePlayer::Version;
    const bool hadNewerApp = player.LastAppVersion > appVersion;
    // A build run from the editor has to open whatever a device has saved.
    if ((!hasNewerFormat && !hadNewerApp) || Contains(appVersion, "editor")) {
        return false;
    }

    Singleton<Game>::DoIfNotNull([&](Game& game) { game.StartRoutine(game.HandleAppUpdate(player.LastAppVersion)); });
    if (hasNewerFormat) {
        Console::Error("OLD APP VERSION {} {}", GamePlayer::Version, player.ProcessedVersion);
    }
    if (hadNewerApp) {
        Console::Error("OLD APP VERSION {} {}", appVersion, player.LastAppVersion);
    }
    return true;
}

/// Runs `routine` on the controller in place of the one that `slot` holds, so that the latest save is the one that
/// counts.
void Supersede(RoutineHandle& slot, Routine routine) {
    // The old routine stops even when there is no controller to start the new one; the slot then
    // stays idle.
    slot.Stop();
    Singleton<Game>::DoIfNotNull([&](Game& game) { slot = game.StartRoutine(std::move(routine)); });
}

// The pointer is taken by value, so the profile outlives the wait.
Routine DelayedSave(std::shared_ptr<GamePlayer> player) {
    // Currencies are stored at once, so that they survive if the app ends before the race does.
    player->FastCollectiblesBackup();
    co_await Until([] { return !IsRaceOnScreen(); });
    // Save stops the handle of this very routine, so no further step belongs after this call.
    player->Save(false);
}

bool IsCloudCopyOverdue() {
    const auto& local = Game::lowImportantData;
    // Missing local data or a cloud save that never happened counts as overdue.
    return !local || local->LastCloudSave == 0 ||
           DateTime::FromBinary(local->LastCloudSave).AddSeconds(Game::CloudAndroidMaxWait) < WallClock::Now();
}

/// The wait turns a burst of saves into one upload.
float CloudWaitSeconds() {
    if (!Device::IsAndroid() && !Game::settings().CNVersion) {
        return Game::CloudSavingWait;
    }
    return IsCloudCopyOverdue() ? Game::CloudSavingWait / 2 : Game::CloudAndroidMinWait;
}

// All arguments are copies because the routine runs on after its caller has returned. Text,
// account, counter and digest are one snapshot and must stay together.
Routine CloudSaveCo(std::shared_ptr<GamePlayer> player, std::string save, std::string cloudID, int64_t actionCounter,
                    std::string hash) {
    if (CloudKit::ProcessingSave) {
        co_await Until([] { return !CloudKit::ProcessingSave; });
        // By the time the other upload ends this snapshot may be stale, so a fresh save is made
        // instead. Save(true) still goes ahead if the local digest is unchanged but the cloud one
        // differs.
        player->Save(true);
        co_return;
    }

    CloudKit::Instance->Scheduled.push_back(CloudKit::SetIndicator(CloudState::Processing));
    co_await RealSeconds(CloudWaitSeconds());
    // Holds the upload back while a race is about to start.
    while (IsRaceStarting()) {
        co_await Seconds(kRaceStartPollSeconds);
    }
    player->CloudSave(save, cloudID, actionCounter, std::move(hash));
}

void SendToCloud(GamePlayer& player, const std::string& save, bool ignoreCloudTimer) {
    // On Android even an urgent save goes through the waiting routine.
    if (ignoreCloudTimer && !Device::IsAndroid()) {
        player.CloudSave(save, player.CloudKitID, player.ActionCounter, player.LastSaveHash);
        return;
    }

    Supersede(player.cloudSaving, CloudSaveCo(player.shared_from_this(), save, player.CloudKitID, player.ActionCounter,
                                              player.LastSaveHash));
}

// The document and the id of the last account go out in one flush, which also carries the pending
// deletion of the currency backup. The Android backup follows so that it finds the new state.
void WriteLocally(const std::string& id, std::string save) {
    SettingsStore::SetString(ProfileKeys::Document(id), std::move(save));
    SettingsStore::SetString(ProfileKeys::kLastAccount, id);
    SettingsStore::Save();

    if (Device::IsAndroid()) {
        CloudKit::AndroidBackup();
    }
}

/// The profile as stored, and where its clock lies in it.
struct Document {
    std::string json;
    Json::Span clock;
};

Document Write(const GamePlayer& player) {
    Document document;
    // Json::Write also reports where the value of HighestNow lies, which DigestOf needs.
    document.json = Json::Write(player, "HighestNow", document.clock);
    return document;
}

/// Taken with the clock at 0, so that time passing is no change. The clock is set to 0 in the written text rather than
/// in the profile, so that a save writes the profile only once.
std::string DigestOf(const Document& document) {
    // An empty span means there is no clock value to replace, so the text is digested as it
    // stands.
    if (document.clock.length == 0) {
        return Compression::Md5Sum(document.json);
    }
    std::string stopped = document.json;
    // Two saves an hour apart with nothing else changed both carry 0 here and give the same
    // digest.
    stopped.replace(document.clock.offset, document.clock.length, "0");
    return Compression::Md5Sum(stopped);
}

int64_t BackedUpAmount(std::string_view key) {
    // A missing or unreadable amount counts as 0, which the restore treats as no backup.
    return ParseNumber<int64_t>(SettingsStore::GetString(key)).value_or(0);
}

}  // namespace

void GamePlayer::Save(bool ignoreCloudTimer) {
    if (RefuseIfFromNewerApp(*this)) {
        return;
    }
    // A save that ignores the timer is written even during a race.
    if (!ignoreCloudTimer && IsRaceOnScreen()) {
        Supersede(hasDelayedSave, DelayedSave(shared_from_this()));
        return;
    }

    // This save contains everything the delayed one would have written, so the latter is dropped.
    hasDelayedSave.Stop();
    // Restoring and sorting change the profile, so both must come before the document is written
    // and digested.
    FastCollectiblesRestore();
    SortOwnedCards();
    SettingsStore::SetInt(ProfileKeys::SavedLocally(CloudKitID), 1);

    Document document = Write(*this);
    const std::string hash = DigestOf(document);
    // An unchanged profile is normally skipped. If the caller ignores the timer and the cloud
    // still has a different digest, the save continues so that the upload can happen.
    if (hash == LastSaveHash && (!ignoreCloudTimer || hash == LastCloudSaveHash)) {
        // The flush is still needed, because the restore has deleted keys and the local mark has
        // been set.
        SettingsStore::Save();
        if (DebugSaveSystem) {
            Console::Info("Save skipped, no changes detected");
        }
        return;
    }

    // Set before SendToCloud, which passes this digest along with the text.
    LastSaveHash = hash;
    const std::string save = std::move(document.json);
    WriteLocally(CloudKitID, save);
    // Until both hold, the save stays local. LastCloudSaveHash is left alone, so a later
    // Save(true) can tell that the cloud is behind.
    if (CloudKit::Instance && CheckedCloudKit) {
        SendToCloud(*this, save, ignoreCloudTimer);
    }
}

// Needs a CloudKit instance, which Save tests before it comes this way.
void GamePlayer::CloudSave(std::string_view save, const std::string& cloudID, int64_t actionCounter, std::string hash) {
    Bytes packed = Compression::Compress(save);
    if (std::ssize(packed) > lastCloudSizeSize) {
        lastCloudSizeSize = static_cast<int32_t>(packed.size());
        Console::Info("CloudSave size grow to: {}", lastCloudSizeSize);
    }

    CloudKit::Instance->SavePlayerProfile(std::move(packed), cloudID, actionCounter);
    // Noted when the save is handed over, using the digest that belongs to this text and not
    // whatever the profile holds by now.
    LastCloudSaveHash = std::move(hash);
    // Comes last because the handle may belong to the routine that made this call.
    cloudSaving.Stop();
}

void GamePlayer::FastCollectiblesBackup() const {
    SettingsStore::SetString(kBackupCoinsKey, std::to_string(SoftCurrency));
    SettingsStore::SetString(kBackupGemsKey, std::to_string(HardCurrency));
    SettingsStore::SetInt(kBackupRingsKey, 0);
    // Ties the amounts to their account, so that a restore does not credit them to another one.
    SettingsStore::SetString(kBackupAccountKey, CloudKitID);
    SettingsStore::Save();
}

void GamePlayer::FastCollectiblesRestore() {
    const std::string owner = SettingsStore::GetString(kBackupAccountKey);
    const int64_t coins = BackedUpAmount(kBackupCoinsKey);
    const int64_t gems = BackedUpAmount(kBackupGemsKey);
    if ((owner.empty() || owner == CloudKitID) && (coins > 0 || gems > 0)) {
        // The greater amount wins: a backup of 500 lifts 450 to 500 and leaves 620 alone.
        SetSoftCurrency(std::max(SoftCurrency, coins));
        SetHardCurrency(std::max(HardCurrency, gems));
    }

    // The deletion reaches the disk together with the document, so that no moment has neither.
    for (const std::string_view key : {kBackupCoinsKey, kBackupGemsKey, kBackupRingsKey, kBackupAccountKey}) {
        SettingsStore::Delete(key);
    }
}

// Uses the same calculation as Save, so that LoadOrCreate can set a baseline that later saves
// compare against.
std::string GamePlayer::Digest() {
    return DigestOf(Write(*this));
}

}  // namespace vt
