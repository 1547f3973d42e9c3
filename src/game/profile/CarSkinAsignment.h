#pragma once

#include <string>

#include "framework/settings/MetaGame.h"

namespace vt {

/// What the player has chosen for one car to wear. An empty text means the default.
struct CarSkinAsignment {
    MetaGame::ECard car{};
    std::string skin;  ///< a skin's name, or a livery's id in decimal
    std::string emoji;
    std::string smoke;
};

}  // namespace vt
