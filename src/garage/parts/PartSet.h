#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

/// Parts that the player has saved to install together.
struct PartSet {
    std::string Name;
    std::vector<uint32_t> PartIDs;
};

}  // namespace vt
