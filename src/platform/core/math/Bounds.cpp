/*
 * Tests, moves and grows axis-aligned boxes, treating a point as a box of zero size so that it
 * follows the same rules.
 */
#include "platform/core/math/Bounds.h"

namespace vt {

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, Vec3(0)});
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vec3 Bounds::NearestPoint(Vec3 point) const {
    return glm::clamp(point, Min(), Max());
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute columns keep the half sizes from cancelling or going negative: a quarter turn about
    // z takes (2, 1, 1) to (1, 2, 1).
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {Vec3(matrix * Vec4(center, 1)), reach * halfSize};
}

void Bounds::Enclose(Vec3 point) {
    Enclose(Bounds{point, Vec3(0)});
}

void Bounds::Enclose(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

}  // namespace vt
