#pragma once

#include "framework/component/MPBehaviour.h"

namespace vt {

// TODO(race): remove this, with screens/waiting_room, once the tutorial has its scene.
/// Runs a start scene that has no controller of its own: it makes the stored profile current.
class WaitingRoom : public MPBehaviour {
public:
    void EnterLobby();

private:
    void OnStart() override;
};

}  // namespace vt
