/*
 * Checks number helpers: guarded casts, wrapping, blending and damping. Damp and DampAngle keep
 * their speed in the velocity argument, which they update, so a caller has to hold on to one for
 * each value that follows a target.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

TEST(Scalar, RoundsHalvesToEvenAndGuardsEveryCast) {
    struct Case {
        double value;
        int32_t rounded, floor, ceil, truncated;
    };
    // Casting a value that does not fit is undefined in C++, so results stop at the limits and NaN
    // gives 0.
    for (auto [value, rounded, floor, ceil, truncated] : {
             Case{2.5, 2, 2, 3, 2},
             Case{3.5, 4, 3, 4, 3},
             Case{-1.5, -2, -2, -1, -1},
             Case{2147483647.5, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
             Case{-kInfinity, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
             Case{NAN, 0, 0, 0, 0},
         }) {
        SCOPED_TRACE(value);
        EXPECT_EQ(RoundToInt(value), rounded);
        EXPECT_EQ(FloorToInt(value), floor);
        EXPECT_EQ(CeilToInt(value), ceil);
        EXPECT_EQ(TruncateToInt(value), truncated);
    }
    EXPECT_EQ(RoundToInt64(5'000'000'000.5), 5'000'000'000);
    // 2 to the 63rd is one more than an int64_t can hold.
    EXPECT_EQ(TruncateToInt64(0x1p63), INT64_MAX);
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
    // The product is 2^32 + 131073, and the high part falls away.
    EXPECT_EQ(WrappingMultiply(65537, 65537), 131073);
}

TEST(Scalar, RepeatNeverReachesItsLength) {
    EXPECT_EQ(Repeat(-30, 360), 330);
    EXPECT_EQ(Repeat(720, 360), 0);
    // As a float, 360 - 1e-7 rounds to 360, which has to become 0.
    EXPECT_EQ(Repeat(-1e-7f, 360), 0);
    EXPECT_EQ(Repeat(5, 0), 0);
    // Three up and two back down leave 1.
    EXPECT_EQ(PingPong(5, 3), 1);
    EXPECT_EQ(PingPong(-1, 3), 1);
}

TEST(Scalar, AnglesGoTheShorterWay) {
    EXPECT_EQ(AngleDelta(350, 10), 20);
    // 710 is 350 after a whole turn, 20 below 10.
    EXPECT_EQ(AngleDelta(10, 710), -20);
    EXPECT_EQ(AngleDelta(180, 0), 180);
    // The result is not wrapped: 350 + 0.75 * 20 = 365.
    EXPECT_EQ(LerpAngle(350, 10, 0.75f), 365);

    float velocity = 0;
    // A value above 350 shows that it moves up through 360 and not down to 10.
    EXPECT_GT(DampAngle(350, 10, velocity, 1, 0.1f), 350);
}

TEST(Scalar, BlendsAndStepsStopAtTheirEnds) {
    EXPECT_EQ(Lerp(10, 20, 2), 20);
    EXPECT_EQ(InverseLerp(20, 10, 12.5f), 0.75f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(InverseLerp(5, 5, 9), 0);
    EXPECT_EQ(MoveTowards(1, -5, 2), -1);
    EXPECT_EQ(MoveTowards(1, 0.1f, 2), 0.1f);
    // The tolerance grows with the values, so half a unit passes at a million.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(1, 1.00001f));
}

TEST(Scalar, DampFollowsTheSpring) {
    // Frequency 2 for half a second: the decay is 1 / 2.715, the stretch -10 and the drift -10.
    float velocity = 0;
    EXPECT_NEAR(Damp(0, 10, velocity, 1, 0.5f), 10 - 20 / 2.715, 1e-5);
    EXPECT_NEAR(velocity, 20 / 2.715, 1e-5);
}

TEST(Scalar, DampStopsAtTheTargetEvenWithNoTimeToSmoothOver) {
    // This speed would carry the value past the target, so it lands there and loses its speed.
    float velocity = 1000;
    EXPECT_EQ(Damp(0, 1, velocity, 1, 0.1f), 1);
    EXPECT_EQ(velocity, 0);
    EXPECT_NEAR(Damp(0, 1, velocity, 0, 0.02f), 1, 1e-3);
}

TEST(Scalar, DampKeepsToItsSpeedLimit) {
    float value = 0;
    float velocity = 0;
    // A hundred steps make one second, in which a limit of 5 allows at most 5; unlimited, the
    // value would come close to 1000.
    for (int step = 0; step < 100; ++step) {
        value = Damp(value, 1000, velocity, 0.1f, 0.01f, 5);
    }
    EXPECT_GT(value, 4);
    EXPECT_LE(value, 5);
}

}  // namespace
}  // namespace vt
