#pragma once

#include <cstdint>

/// IEEE 754 half-precision numbers, as their 16 bits.
namespace vt {

/// Rounds to the nearest, ties to even; magnitudes of 65520 and more become infinite.
uint16_t FloatToHalf(float value);

float HalfToFloat(uint16_t bits);

}  // namespace vt
