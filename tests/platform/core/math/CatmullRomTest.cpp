/*
 * Checks a curve that passes through its points, at its sections, ends and join.
 */
#include <gmock/gmock.h>

#include "platform/core/math/CatmullRom.h"
#include "tests/support/Near.h"

namespace vt {
namespace {

using Points = std::vector<Vec3>;

TEST(CatmullRom, GivesEachSectionAnEqualShare) {
    const CatmullRom path(Points{{0, 0, 0}, {0, 0, 16}, {0, 0, 64}});
    EXPECT_TRUE(Near(path.PointAt(0.5f), {0, 0, 16}));
    EXPECT_TRUE(Near(path.PointAt(1), {0, 0, 64}));
    // Halfway along a section the four controls weigh -1, 9, 9 and -1 sixteenths; the first is mirrored to -16.
    EXPECT_TRUE(Near(path.PointAt(0.25f), {0, 0, 6}));
    EXPECT_NEAR(path.MeasureLength(), 64, 1e-3);
}

TEST(CatmullRom, ALoopBendsAtItsJoinAsAnywhereElse) {
    // Equal first and last points close the loop, so each end borrows its neighbour from across
    // the join: z at 0.125 is (-16 - 16) / 16 = -2.
    const CatmullRom loop(Points{{0, 0, 0}, {16, 0, 0}, {16, 0, 16}, {0, 0, 16}, {0, 0, 0}});
    EXPECT_TRUE(Near(loop.PointAt(0.125f), {8, 0, -2}));
    EXPECT_TRUE(Near(loop.PointAt(0.875f), {-2, 0, 8}));
}

TEST(CatmullRom, SurvivesTooFewPointsAndTimesBeyondItsEnds) {
    EXPECT_EQ(CatmullRom().MeasureLength(), 0);
    EXPECT_EQ(CatmullRom(Points{kUp}).PointAt(0.5f), kUp);
    // Two points make a straight line, and times outside 0 to 1 carry on along it.
    EXPECT_TRUE(Near(CatmullRom(Points{Vec3(0), kUp}).PointAt(-2), {0, -2, 0}));
}

}  // namespace
}  // namespace vt
