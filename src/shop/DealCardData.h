#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Ref.h"

namespace vt {

class DealCardConfig;

/// The player's record of one day pass.
struct DealCardData {
    static constexpr int32_t Permantent = -1;  ///< the Count of a pass that is active for good
    static constexpr int32_t Done = -2;        ///< the Count of a conditioned pass that has been claimed

    std::string ID;     ///< the name of its configuration
    int64_t Last = 0;   ///< stored date of the last claim
    int32_t Count = 0;  ///< daily claims left, Permantent or Done

    // Not stored.
    mutable Ref<DealCardConfig> Config;
};

}  // namespace vt
