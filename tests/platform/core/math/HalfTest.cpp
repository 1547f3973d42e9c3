#include <gmock/gmock.h>

#include "platform/core/math/Half.h"

namespace vt {
namespace {

TEST(Half, RoundsToTheNearestWithTiesToEven) {
    // From 2048 on, halves are two apart.
    EXPECT_EQ(FloatToHalf(2049), 0x6800);
    EXPECT_EQ(FloatToHalf(2051), 0x6802);
    EXPECT_EQ(FloatToHalf(65520), 0x7c00);
    EXPECT_EQ(HalfToFloat(0xbe00), -1.5f);
}

}  // namespace
}  // namespace vt
