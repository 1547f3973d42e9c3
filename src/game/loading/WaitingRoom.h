#pragma once

#include "framework/component/MPBehaviour.h"

namespace vt {

// TODO(lobby): remove this, with screens/waiting_room, once the lobby and the tutorial have their scenes.
/// Runs a start scene that has no controller of its own: it makes the stored profile current.
class WaitingRoom : public MPBehaviour {
public:
    void EnterLobby();

private:
    void OnStart() override;
};

}  // namespace vt
