/*
 * Checks rotations built from angles in degrees, from directions and from other rotations. The
 * first test ties FromEuler to the axes, and the later ones use it to state what they expect.
 */
#include <gmock/gmock.h>

#include "platform/core/math/Rotation.h"
#include "tests/support/Near.h"

namespace vt {
namespace {

TEST(Rotation, RollsThenPitchesThenYawsClockwise) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward to right again.
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
}

TEST(Rotation, EulerAnglesReadWithinOneTurn) {
    struct Case {
        Vec3 set, read;
    };
    // Many triples describe one rotation, and the one read back lies within 0 to 360. A pitch of
    // 120 becomes 60 with half a turn of yaw and roll. Straight down or up, yaw and roll share an
    // axis, so roll is folded into yaw: 50 - 20 = 30 and 50 + 20 = 70.
    for (const auto& [set, read] : {
             Case{{10, 200, 30}, {10, 200, 30}},
             Case{{-10, -90, 360}, {350, 270, 0}},
             Case{{35, 123, 0}, {35, 123, 0}},
             Case{{120, 0, 0}, {60, 180, 180}},
             Case{{90, 50, 20}, {90, 30, 0}},
             Case{{-90, 50, 20}, {270, 70, 0}},
         }) {
        EXPECT_TRUE(Near(ToEuler(FromEuler(set)), read, 1e-3f));
    }
}

TEST(Rotation, EulerAnglesKeepTheRotationNearTheVertical) {
    // The angles themselves may differ this close to the vertical, so the rotations are compared.
    for (const float pitch : {89.f, 89.99f, 89.999f, 89.9999f, 90.001f, 270.01f}) {
        const Quat rotation = FromEuler({pitch, 77, 211});
        EXPECT_TRUE(Near(FromEuler(ToEuler(rotation)), rotation)) << pitch;
    }
}

TEST(Rotation, FacesAnyDirection) {
    EXPECT_TRUE(Near(RotationFacing({5, -5, 0}), FromEuler({45, 90, 0})));
    // The second argument is the up direction, which a roll of -90 lays to the right.
    EXPECT_TRUE(Near(RotationFacing(kForward, kRight), FromEuler({0, 0, -90})));
    // Straight down is parallel to the usual up direction, which then cannot settle the roll.
    EXPECT_TRUE(Near(RotationFacing(-kUp), FromEuler({90, 0, 0})));
    EXPECT_EQ(RotationFacing(Vec3(0)), Quat());
}

TEST(Rotation, TurnsBetweenOppositeAndNearlyOppositeDirections) {
    for (const Vec3& from : {kUp, kForward, glm::normalize(Vec3(1, 2, 3))}) {
        // Opposite directions have no cross product to serve as the axis, and nearly opposite ones
        // have a tiny one. The factor 3 below shows that length does not matter.
        for (const Vec3& to : {from, -from, glm::normalize(Vec3(1e-4f, 0, 0) - from), kRight}) {
            EXPECT_TRUE(Near(RotationBetween(from * 3.f, to) * from, to));
        }
    }
}

TEST(Rotation, BlendsTheShorterWayAndStopsAtTheTarget) {
    const Quat from = FromEuler({0, 350, 0});
    const Quat to = FromEuler({0, 30, 0});
    EXPECT_NEAR(Angle(from, to), 40, 1e-3);
    // The shorter way from 350 to 30 is 40 degrees, so a quarter of it ends at 0.
    EXPECT_TRUE(Near(Slerp(from, to, 0.25f), Quat()));
    EXPECT_TRUE(Near(Lerp(from, to, 0.5f), FromEuler({0, 10, 0})));
    EXPECT_TRUE(Near(TurnTowards(from, to, 15), FromEuler({0, 5, 0})));
    // A step longer than the way left gives the target itself.
    EXPECT_EQ(TurnTowards(from, to, 41), to);
    EXPECT_TRUE(Near(TurnTowards(to, to, 0), to));
}

}  // namespace
}  // namespace vt
