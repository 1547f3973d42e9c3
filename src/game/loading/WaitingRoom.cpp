/*
 * Makes the stored profile current when the scene starts, reports the scene ready, and loads the
 * lobby when EnterLobby is called.
 */
#include "game/loading/WaitingRoom.h"

#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(WaitingRoom, MPBehaviour);
VT_METHODS(WaitingRoom, EnterLobby);

void WaitingRoom::OnStart() {
    if (!Game::gamePlayer) {
        Game::SetGamePlayer(GamePlayer::LoadOrCreate(GamePlayer::SaveCloudID()));
    }
    Singleton<Game>::Instance()->Assign(Game::gamePlayer);
    Game::RefreshLanguage();
    // Last, so that the loading screen stays until player and language are set.
    Singleton<SceneReadyMarker>::Instance()->Ready = true;
}

void WaitingRoom::EnterLobby() {
    LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
}

}  // namespace vt
