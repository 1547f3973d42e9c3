#pragma once

#include <cstdint>
#include <string_view>

#include "framework/settings/MetaGame.h"

namespace vt {

/// The blueprints that the player holds for one car.
struct BlueprintData {
    MetaGame::ECard Car{};
    int32_t Count = 0;

    // The current profile's counts. A car's name may be in any case; an unknown one has none and gets none.

    static int32_t GetAmount(MetaGame::ECard car);
    static int32_t GetAmount(std::string_view car);
    /// `amount` may be negative. The views are not told.
    static void AddAmount(MetaGame::ECard car, int32_t amount);
    static void AddAmount(std::string_view car, int32_t amount);
};

}  // namespace vt
