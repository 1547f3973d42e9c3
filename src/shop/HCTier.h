#pragma once

#include <cstdint>

namespace vt {

/// A gem pack, by its position in the shop's list.
enum class HCTier : int32_t { Tier1, Tier2, Tier3, Tier4, Tier5, Tier6 };

}  // namespace vt
