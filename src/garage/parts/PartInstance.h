#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace vt {

class PartDefinition;

/// One car part, with its enhancements.
struct PartInstance {
    uint32_t ID = 0;                 ///< unique within a profile; 0 for another player's part or a preview
    std::string DefID;               ///< the name of its PartDefinition
    std::vector<std::string> EMods;  ///< names of up to two enhancement modifiers

    // Not stored.
    std::optional<std::vector<int32_t>>
        EModLevels;  ///< only for another player's part: a tier per enhancement, 0 for none
    mutable Ref<PartDefinition> CachedDefinition;
};

/// A part as it travels to other players in a car's snapshot.
struct PartInstanceNonOwned {
    std::string DefID;
    std::vector<std::string> EMods;
};

}  // namespace vt
