#pragma once

#include <cstdint>

#include "framework/settings/MetaGame.h"

namespace vt {

/// One season of the server, and how far the player got in it.
struct SeasonData {
    uint32_t ID = 0;      ///< 0 until the server has named one
    int64_t EndTime = 0;  ///< stored date, on the player's local clock
    MetaGame::League MaxLeague = MetaGame::League::League1;
};

}  // namespace vt
