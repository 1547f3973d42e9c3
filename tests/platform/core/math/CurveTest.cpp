/*
 * Checks keyed curves and gradients, including times outside their keys.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "platform/core/math/Curve.h"
#include "platform/core/math/Gradient.h"

namespace vt {
namespace {

TEST(Curve, KeysWithoutTangentsAreJoinedByLines) {
    // Two keys at time 2 make a jump, and the later one gives the value there. At 5, three
    // quarters of the last line are done: 20 - 15 = 5.
    const Curve curve{{{0, 0}, {2, 10}, {2, 20}, {6, 0}}};
    EXPECT_EQ(curve.Evaluate(0.5f), 2.5f);
    EXPECT_EQ(curve.Evaluate(2), 20);
    EXPECT_EQ(curve.Evaluate(5), 5);
    EXPECT_EQ(curve.Evaluate(6), 0);
}

TEST(Curve, TangentsAreSlopesPerUnitOfTime) {
    // The slopes 2 and 10 are those of x * x, which a cubic matches exactly. The 99s face outwards
    // from the end keys and must have no effect.
    const Curve square{{{1, 1, 99, 2}, {5, 25, 10, 99}}};
    EXPECT_FLOAT_EQ(square.Evaluate(2), 4);
    EXPECT_FLOAT_EQ(square.Evaluate(4.5f), 20.25f);
}

TEST(Curve, EachEndWrapsInItsOwnWay) {
    struct Case {
        WrapMode mode;
        float before, after;
    };
    // Time 0 is one before the first key. Looping reads it as 4, value 6, and bouncing reads it as
    // 2, value 2; time 6 is the reverse.
    for (auto [mode, before, after] :
         {Case{WrapMode::Clamp, 0, 8}, Case{WrapMode::Loop, 6, 2}, Case{WrapMode::PingPong, 2, 6}}) {
        EXPECT_EQ((Curve{.keys = {{1, 0}, {5, 8}}, .before = mode}).Evaluate(0), before);
        EXPECT_EQ((Curve{.keys = {{1, 0}, {5, 8}}, .after = mode}).Evaluate(6), after);
    }
}

TEST(Curve, SurvivesTooFewKeysAndBadTimes) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_EQ((Curve{.keys = {{1, 7}}, .after = WrapMode::Loop}).Evaluate(3), 7);
    // A NaN time gives the last key's value.
    EXPECT_EQ((Curve{{{0, 1}, {1, 2}}}).Evaluate(NAN), 2);
}

TEST(Gradient, BlendsAllChannelsAndHoldsItsEnds) {
    const Gradient gradient{{{0.25f, kTransparent}, {0.75f, {1, 0.5f, 0, 1}}}};
    EXPECT_EQ(gradient.Evaluate(0), kTransparent);
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(1), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(Gradient().Evaluate(0), kWhite);
}

}  // namespace
}  // namespace vt
