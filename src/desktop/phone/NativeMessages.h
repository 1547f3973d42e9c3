#pragma once

#include <string_view>

namespace vt {

/// Speaks to the game as a phone's native code does: by method name, to the top node named "Game", on the main
/// thread. False when no such node takes the message.
bool SendToGame(std::string_view method, std::string_view argument = {});

}  // namespace vt
