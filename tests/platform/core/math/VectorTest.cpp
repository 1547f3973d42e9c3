/*
 * Checks vector helpers, above all zero lengths, opposite directions and the sign of angles, which
 * are in degrees.
 */
#include <gmock/gmock.h>

#include "platform/core/math/Vector.h"
#include "tests/support/Near.h"

namespace vt {
namespace {

TEST(Vector, ZeroVectorsGiveNoNaN) {
    const Vec3 zero(0);
    // A vector this short counts as zero.
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), zero);
    EXPECT_EQ(Angle(zero, kUp), 0);
    EXPECT_EQ(ProjectOnPlane(kUp, zero), kUp);
    EXPECT_EQ(ClampLength(zero, 0), zero);
    // Without a direction to turn from, the blend is a straight one.
    EXPECT_EQ(Slerp(zero, kUp, 0.5f), kUp / 2.f);
    EXPECT_EQ(TurnTowards(kUp, zero, 10), kUp);
}

TEST(Vector, AnglesAreSignedAndSharpWhenSmall) {
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, {-3, 0, 3}, kUp), -45);
    // In the plane, clockwise is negative; around kUp, forward to right is positive.
    EXPECT_FLOAT_EQ(SignedAngle(Vec2(0, 1), Vec2(1, 0)), -90);
    // The cosine of so small an angle rounds to 1 in a float, so an arc cosine would give 0.
    EXPECT_NEAR(Angle(kForward, Vec3(1e-4f, 0, 1)), 0.00573, 1e-5);
}

TEST(Vector, StepsAndProjectionsKeepTheirDirection) {
    EXPECT_TRUE(Near(MoveTowards(Vec3(1, 0, 0), Vec3(7, 8, 0), 5), {4, 4, 0}));
    EXPECT_EQ(MoveTowards(kUp, kRight, 2), kRight);
    EXPECT_TRUE(Near(ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
}

TEST(Vector, TurnsBlendDirectionAndLengthApart) {
    // A third of the way turns 30 degrees and brings the length from 1 to 2.
    EXPECT_TRUE(Near(Slerp(kForward, kRight * 4.f, 1 / 3.f), {1, 0, 1.73205f}));
    EXPECT_TRUE(Near(Slerp(kForward, -kForward, 0.5f), kRight));
    EXPECT_TRUE(Near(TurnTowards(kForward * 2.f, kRight * 9.f, 30), {1, 0, 1.73205f}));
    // The turn stops at 90 degrees, and the last argument lets the length grow from 2 to 3.
    EXPECT_TRUE(Near(TurnTowards(kForward * 2.f, kRight * 9.f, 120, 1), {3, 0, 0}));
}

TEST(Vector, DampActsLikeTheScalarAlongTheLineToTheTarget) {
    const Vec3 direction(0.6f, 0, 0.8f);
    // The second speed overshoots within the step, so the stop at the target is compared too.
    for (const float startSpeed : {0.f, 500.f}) {
        float speed = startSpeed;
        Vec3 velocity = direction * speed;
        const float distance = Damp(0, 10, speed, 1, 0.1f, 4);
        EXPECT_TRUE(Near(Damp(Vec3(0), direction * 10.f, velocity, 1, 0.1f, 4), direction * distance));
        EXPECT_TRUE(Near(velocity, direction * speed));
    }
}

}  // namespace
}  // namespace vt
