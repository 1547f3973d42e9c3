/*
 * Installs a profile as the current one and follows up its changes. SetGamePlayer refreshes the
 * backups, sets the player, moves liveries still kept in the profile into the store and then loads
 * the stored ones. Errors in the backup and livery steps are logged and handed on for later, so
 * they do not undo the change of player. Assign saves the profile it gets, sets the volumes and
 * watches how often it is called.
 */
#include <algorithm>

#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "online/Backup_GamePlayer.h"
#include "platform/audio/Audio.h"
#include "platform/core/log/Console.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

/// So many profile updates within fewer frames than this mean that some view notifies in a loop.
constexpr int kFewestFramesForUpdates = 30;

// The store may file the livery under another ID, and skins that name the old one must follow: if
// 7 becomes 12, UpdateSkin gets "7" and "12". The old ID is read first, as the call may change the
// shared livery.
void MoveToLiveryStore(const std::shared_ptr<GamePlayer>& player, const std::shared_ptr<LiverySetup>& livery) {
    const uint32_t oldId = livery->ID;
    const auto stored = LiveryDataOperation::AddOrSaveLivery(player, livery, false, false);
    if (stored && stored->ID != oldId) {
        player->UpdateSkin(std::to_string(oldId), std::to_string(stored->ID), livery->skin);
    }
}

void RefreshBackups(const GamePlayer& player) {
    try {
        Backup_GamePlayer::Set(player, false);
        Backup_GamePlayer::Delete(player);
    } catch (const std::exception& error) {
        LHelp::ThrowExceptionLater(error);
        Console::Info("Backup_GamePlayer.Set or Delete e = {}", error.what());
    }
}

}  // namespace

void Game::SetGamePlayer(std::shared_ptr<GamePlayer> player) {
    if (player) {
        RefreshBackups(*player);
    }
    gamePlayer = std::move(player);
    try {
        const bool hasMovedLiveries = UpdateLivery(gamePlayer);
        // The flag is true if nothing was moved; a move has already cleared the cache.
        LiveryDataOperation::LoadAllLivery(gamePlayer, !hasMovedLiveries);
    } catch (const std::exception& error) {
        LHelp::ThrowExceptionLater(error);
        Console::Info("gamePlayer = null e = {}", error.what());
    }
}

bool Game::UpdateLivery(const std::shared_ptr<GamePlayer>& player) {
    if (!player || player->Liveries.empty()) {
        return false;
    }

    Console::Info("Liveries to move into the store: {}", player->Liveries.size());
    LiveryDataOperation::ClearLiveryCache();
    for (const std::shared_ptr<LiverySetup>& livery : player->Liveries) {
        // A livery without a skin is not moved, and goes when the list is cleared.
        if (!livery->skin.empty()) {
            MoveToLiveryStore(player, livery);
        }
    }

    // Emptied after the loop, so a move that throws midway leaves the list for another try, while
    // a completed one is not repeated.
    player->Liveries.clear();
    ++player->ActionCounter;
    NotifyChange(player);
    return true;
}

void Game::Assign(std::shared_ptr<GamePlayer> player) {
    if (!player) {
        return;
    }

    MPBehaviourOf::Assign(player);
    player->Save(false);

    const GamePlayer& current = gamePlayer ? *gamePlayer : *player;
    Audio::SetSoundVolume(current.SoundOn ? 1 : 0);
    Audio::SetMusicVolume(current.MusicOn ? 1 : 0);
    WatchUpdateRate();
}

// The frames form a sliding window, oldest first, and a zero at the front means it is not yet
// full. With 100 at the front, an update in frame 125 is reported and one in frame 130 is not.
void Game::WatchUpdateRate() {
    std::shift_left(updateFrames.begin(), updateFrames.end(), 1);
    updateFrames.back() = Time::Frame();
    if (updateFrames.front() != 0 && updateFrames.back() - updateFrames.front() < kFewestFramesForUpdates) {
        Console::Error("Updating Gameplayer too often!");
    }
}

}  // namespace vt
