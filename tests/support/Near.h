/*
 * Each overload reduces the two values to one distance and passes when that is at most the
 * tolerance, so a difference equal to the tolerance still passes.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/math/Color.h"
#include "platform/core/math/Rotation.h"

/// Comparisons that allow for rounding and print both sides: EXPECT_TRUE(Near(position, {0, 1, 0})).
namespace vt {

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    return testing::AssertionResult(glm::distance(actual, expected) <= tolerance) << fmt::format(
               "({}, {}, {}) against ({}, {}, {})", actual.x, actual.y, actual.z, expected.x, expected.y, expected.z);
}

// The tolerance is in degrees, and the message gives the angle between the two rotations instead
// of their components.
inline testing::AssertionResult Near(Quat actual, Quat expected, float toleranceDegrees = 0.01f) {
    const float degrees = Angle(actual, expected);
    return testing::AssertionResult(degrees <= toleranceDegrees) << degrees << " degrees apart";
}

// One length covers the four components together: two channels that are each 0.0001 off make about
// 0.00014, which fails by default.
inline testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-4f) {
    return testing::AssertionResult(glm::length((actual - expected).ToVec4()) <= tolerance)
           << actual.ToText() << " against " << expected.ToText();
}

}  // namespace vt
