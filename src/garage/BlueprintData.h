#pragma once

#include <cstdint>

#include "framework/settings/MetaGame.h"

namespace vt {

/// The blueprints that the player holds for one car.
struct BlueprintData {
    MetaGame::ECard Car{};
    int32_t Count = 0;
};

}  // namespace vt
