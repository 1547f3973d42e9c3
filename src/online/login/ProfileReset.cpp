/*
 * Builds a successor to the current profile that takes over four of its fields, and installs a
 * given profile as the current one, pairing it with a newly constructed local record that is saved
 * at once.
 */
#include "online/login/ProfileReset.h"

#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"

namespace vt {

std::shared_ptr<GamePlayer> NewProfileOfSameAccount() {
    // A current profile must exist here, since the pointer is dereferenced at once.
    const GamePlayer& old = *Game::gamePlayer;
    std::shared_ptr<GamePlayer> fresh = GamePlayer::CreateNew();
    fresh->CheckedCloudKit = old.CheckedCloudKit;
    fresh->AccessToken = old.AccessToken;
    fresh->AccessTokenConfirmed = old.AccessTokenConfirmed;
    fresh->ActionCounter = old.ActionCounter;
    return fresh;
}

void ReplaceProfile(const std::shared_ptr<GamePlayer>& replacement) {
    MPBehaviour::ReplaceAssignment(Game::gamePlayer, replacement);
    Game::SetGamePlayer(replacement);
    Game::lowImportantData = std::make_shared<LowImportantData>();
    Game::lowImportantData->Save();
}

}  // namespace vt
