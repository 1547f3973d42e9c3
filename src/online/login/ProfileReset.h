#pragma once

#include <memory>

namespace vt {

class GamePlayer;

/// A brand-new profile that keeps the current one's standing with the cloud and the game server.
std::shared_ptr<GamePlayer> NewProfileOfSameAccount();

/// Makes it the current profile in every view, and empties the local record that went with the old one.
void ReplaceProfile(const std::shared_ptr<GamePlayer>& replacement);

}  // namespace vt
