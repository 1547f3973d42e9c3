#pragma once

#include <memory>

#include "platform/scene/Routine.h"

namespace vt {

class GamePlayer;

/// Shows the account and its last cloud save in an alert of the phone's, and offers to copy the id or to delete the
/// account. It runs on the game controller, so it outlives the lobby that opens it.
class AccountPopup {
public:
    static void Show();
    static Routine ShowCoCN(std::shared_ptr<GamePlayer> conf);
    /// No edition has another form.
    static Routine ShowCo(const std::shared_ptr<GamePlayer>& /*conf*/) { return {}; }
};

}  // namespace vt
