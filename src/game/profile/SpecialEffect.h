#pragma once

#include <cstdint>

namespace vt {

/// An effect that the player enjoys for a time.
struct SpecialEffect {
    enum class Type : int32_t { MAGNET, DOUBLING_REMOVED };

    Type type = Type::MAGNET;
    int64_t end = 0;          ///< stored date
    bool isRacePass = false;  ///< granted by the racer pass
};

}  // namespace vt
