#pragma once

#include <array>
#include <cstdint>

namespace vt {

/// A gem pack, by its position in the shop's list.
enum class HCTier : int32_t { Tier1, Tier2, Tier3, Tier4, Tier5, Tier6 };

/// Roughly what each gem pack costs in US dollars.
inline constexpr std::array kGemPackDollars{1, 5, 10, 20, 50, 100};

}  // namespace vt
