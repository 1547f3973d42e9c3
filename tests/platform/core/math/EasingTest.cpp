/*
 * Checks that each shape starts at 0, ends at 1 and holds those values outside that range.
 */
#include <gmock/gmock.h>

#include "platform/core/math/Easing.h"

namespace vt {
namespace {

TEST(Easing, EveryShapeRunsExactlyFromZeroToOne) {
    using enum Easing;
    struct Case {
        Easing easing;
        float atThreeQuarters;
    };
    // InCubic gives 0.75 cubed, 0.421875. OutBack passes 1 before it settles, so results in
    // between must not be clamped.
    for (auto [easing, atThreeQuarters] :
         {Case{Linear, 0.75f}, Case{Smooth, 0.84375f}, Case{InQuad, 0.5625f}, Case{OutQuad, 0.9375f},
          Case{InOutQuad, 0.875f}, Case{InCubic, 0.421875f}, Case{OutCubic, 0.984375f}, Case{InOutCubic, 0.9375f},
          Case{OutBack, 1.06414f}}) {
        SCOPED_TRACE(static_cast<int>(easing));
        EXPECT_EQ(Ease(easing, -1), 0);
        EXPECT_NEAR(Ease(easing, 0.75f), atThreeQuarters, 1e-5);
        EXPECT_EQ(Ease(easing, 2), 1);
    }
}

}  // namespace
}  // namespace vt
