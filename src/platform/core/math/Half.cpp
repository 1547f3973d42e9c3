/*
 * Converts between floats and 16-bit halves by handing both directions to Imath.
 */
#include "platform/core/math/Half.h"

#include <Imath/half.h>

namespace vt {

uint16_t FloatToHalf(float value) {
    return imath_float_to_half(value);
}

float HalfToFloat(uint16_t bits) {
    return imath_half_to_float(bits);
}

}  // namespace vt
