/*
 * Checks boxes and the view frustum, above all what counts as touching. Bounds holds a center and
 * half sizes and counts contact as overlap, while Box2 holds two corners and leaves its right edge
 * out, so that neighbours do not both claim a point.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Box2.h"
#include "platform/core/math/Frustum.h"
#include "tests/support/Near.h"

namespace vt {
namespace {

TEST(Bounds, GrowsToEncloseAndCountsTouching) {
    Bounds box{{1, 1, 1}, {1, 1, 1}};
    box.Enclose(Vec3(-2, 1, 6));
    EXPECT_EQ(box, Bounds::FromCorners({-2, 0, 0}, {2, 2, 6}));
    // This box runs from 2 to 4 in x and only touches the other's face at 2.
    EXPECT_TRUE(box.Overlaps({{3, 1, 1}, {1, 1, 1}}));
    EXPECT_FALSE(box.Contains({0, 2.1f, 1}));
    EXPECT_EQ(box.NearestPoint({9, 1, -9}), Vec3(2, 1, 0));
}

TEST(Bounds, FollowsATurnAndAMove) {
    // The quarter turn takes z onto x, so the half sizes 1 and 3 change places and the center ends
    // at 10 + 1.
    const Mat4 pose = glm::translate(Mat4(1), {10, 0, 0}) * glm::mat4_cast(FromEuler({0, 90, 0}));
    const Bounds moved = Bounds{{0, 0, 1}, {1, 2, 3}}.Transformed(pose);
    EXPECT_TRUE(Near(moved.center, {11, 0, 0}));
    EXPECT_TRUE(Near(moved.halfSize, {3, 2, 1}));
}

TEST(Box2, NeighboursShareNoPoint) {
    const Box2 left{{0, 0}, {10, 10}};
    const Box2 right{{10, 0}, {20, 10}};
    EXPECT_FALSE(left.Contains({10, 5}));
    EXPECT_TRUE(right.Contains({10, 5}));
    EXPECT_FALSE(left.Overlaps(right));
    EXPECT_EQ(left.Intersection({{5, -5}, {15, 5}}), (Box2{{5, 0}, {10, 5}}));
}

TEST(Frustum, AcceptsWhatReachesIntoView) {
    // With 90 degrees the view reaches as far sideways as it is deep. At depth 10 a center at 11
    // is near enough for a radius of 1, and one at 13 is not.
    const Frustum view(glm::perspective(glm::radians(90.f), 1.f, 1.f, 100.f));
    struct Case {
        Vec3 center;
        bool seen;
    };
    for (const auto& [center, seen] :
         {Case{{0, 0, 10}, true}, Case{{11, 0, 10}, true}, Case{{13, 0, 10}, false}, Case{{0, -13, 10}, false},
          Case{{0, 0, -0.5f}, false}, Case{{0, 0, 100.5f}, true}, Case{{0, 0, 102}, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", center.x, center.y, center.z));
        EXPECT_EQ(view.Overlaps({center, Vec3(1)}), seen);
        EXPECT_EQ(view.OverlapsSphere(center, 1), seen);
    }
}

}  // namespace
}  // namespace vt
