/*
 * Builds flat-faced meshes out of corner rings, each with a normal and a finish. Boxes become
 * slabs, and slabs and rods become two end rings that one routine closes into a solid and turns
 * outwards. Stamps take another mesh's faces, cut them to a flat outline and lift the pieces
 * slightly off the surface. Mirroring comes last, since it doubles whatever has been added by
 * then.
 */
#include "car/model/Facets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace vt {
namespace {

using Ring = Facets::Ring;

// Smaller faces are dropped, which removes the slivers left by clipping and keeps a zero-length
// normal from being normalized.
constexpr float kLeastSquareMetres = 1e-5f;

/// The normal, as long as the face's area.
Vec3 AreaOf(const Ring& corners) {
    Vec3 area;
    // Sums a fan of triangles around the first corner. Reversing the corners flips the result,
    // which `AddFacing` relies on.
    for (size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]) / 2.f;
    }
    return area;
}

template <class Point>
Point CenterOf(const std::vector<Point>& points) {
    // The plain mean of the corners, so there must be at least one.
    return std::accumulate(points.begin(), points.end(), Point()) / static_cast<float>(points.size());
}

/// The part that reaches at least `least` along a direction.
Ring Clipped(const Ring& corners, Vec3 direction, float least) {
    Ring kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % corners.size()];
        const float fromDepth = glm::dot(from, direction) - least;
        const float toDepth = glm::dot(to, direction) - least;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        // The edge crosses the limit, so the crossing point is added. Depths of 1 and -3 put it a
        // quarter of the way along; as the signs differ, the divisor can't be 0.
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

// Cuts the ring by one plane for each edge of the outline, so the outline must be convex. It may
// run either way round, because each edge's normal is turned towards the centre.
Ring Covered(Ring corners, const Projector& projector, const Outline& outline) {
    corners = Clipped(corners, projector.from, projector.beyond);
    const Vec2 center = CenterOf(outline);
    for (size_t i = 0; i < outline.size() && !corners.empty(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        Vec2 inwards{-edge.y, edge.x};
        if (glm::dot(inwards, center - outline[i]) < 0) {
            inwards = -inwards;
        }
        // The flat edge normal becomes a direction in space, so the cut runs straight through
        // along the projector's line of sight.
        corners =
            Clipped(corners, projector.across * inwards.x + projector.up * inwards.y, glm::dot(inwards, outline[i]));
    }
    return corners;
}

}  // namespace

Outline Rectangle(Vec2 from, Vec2 to) {
    return {from, {to.x, from.y}, to, {from.x, to.y}};
}

Outline Disc(Vec2 center, float radius, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        // The half step keeps the shape symmetric about both axes for an even number of sides: six
        // give corners at 30, 90 and 150 degrees and so on.
        const float angle = (side + 0.5f) * 2 * std::numbers::pi_v<float> / sides;
        outline.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

void Facets::Add(Ring clockwiseCorners, Finish finish) {
    if (const Vec3 area = AreaOf(clockwiseCorners); glm::length(area) > kLeastSquareMetres) {
        facets.push_back({std::move(clockwiseCorners), glm::normalize(area), finish});
    }
}

void Facets::AddFacing(Ring corners, Vec3 outwards, Finish finish) {
    if (glm::dot(AreaOf(corners), outwards) < 0) {
        std::ranges::reverse(corners);
    }
    Add(std::move(corners), finish);
}

// `other` must be a different object, as adding to the list while looping over it would invalidate
// the loop.
void Facets::Add(const Facets& other, Vec3 offset) {
    for (Facet facet : other.facets) {
        for (Vec3& corner : facet.corners) {
            corner += offset;
        }
        facets.push_back(std::move(facet));
    }
}

// Both rings need the same number of corners in matching order. Outwards is judged from the middle
// of the solid, which holds for convex or nearly convex shapes.
void Facets::AddSolid(const Ring& one, const Ring& other, Finish finish) {
    const Vec3 middle = (CenterOf(one) + CenterOf(other)) / 2.f;
    const auto addSide = [&](const Ring& corners) { AddFacing(corners, CenterOf(corners) - middle, finish); };

    addSide(one);
    addSide(other);
    for (size_t i = 0; i < one.size(); ++i) {
        const size_t next = (i + 1) % one.size();
        addSide({one[i], one[next], other[next], other[i]});
    }
}

void Facets::AddBox(Vec3 from, Vec3 to, Finish finish) {
    AddSlab(Rectangle({from.z, from.y}, {to.z, to.y}), from.x, to.x, finish);
}

void Facets::AddSlab(const Outline& profile, float fromX, float toX, Finish finish) {
    Ring one;
    Ring other;
    for (const Vec2& point : profile) {
        // A profile point is (z, y), so its x becomes the z in space.
        one.emplace_back(fromX, point.y, point.x);
        other.emplace_back(toX, point.y, point.x);
    }
    AddSolid(one, other, finish);
}

void Facets::AddRod(Vec3 from, Vec3 to, float radius, Finish finish, int sides) {
    const Vec3 axis = glm::normalize(to - from);
    // A nearly upright rod would be almost parallel to `kUp` and leave no usable cross product, so
    // it takes `kRight` instead. The two ends must differ, or there is no axis.
    const Vec3 across = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    const Vec3 up = glm::cross(axis, across);

    Ring one;
    Ring other;
    for (const Vec2& point : Disc({}, radius, sides)) {
        one.push_back(from + across * point.x + up * point.y);
        other.push_back(to + across * point.x + up * point.y);
    }
    AddSolid(one, other, finish);
}

// `surface` must not be this object, since pieces are appended while its faces are being read.
void Facets::Stamp(const Facets& surface, const Projector& projector, const Outline& outline, Finish finish,
                   float lift) {
    for (const Facet& facet : surface.facets) {
        if (glm::dot(facet.normal, projector.from) <= projector.leastFacing) {
            continue;
        }

        // A face may be slightly twisted, so the stamp follows the triangles that it is drawn as.
        for (size_t i = 2; i < facet.corners.size(); ++i) {
            Ring piece = Covered({facet.corners[0], facet.corners[i - 1], facet.corners[i]}, projector, outline);
            if (glm::length(AreaOf(piece)) > kLeastSquareMetres) {
                for (Vec3& corner : piece) {
                    // Dividing by the slope keeps the gap at right angles to the face equal to
                    // `lift`: at 0.8, a lift of 0.004 moves the piece by 0.005. The floor of 0.5
                    // limits the shift on steep faces to twice the lift.
                    corner += projector.from * lift / std::max(glm::dot(facet.normal, projector.from), 0.5f);
                }
                facets.push_back({std::move(piece), facet.normal, finish});
            }
        }
    }
}

void Facets::Mirror() {
    // The count is taken before the loop, so the new twins aren't mirrored again.
    for (size_t i = 0, count = facets.size(); i < count; ++i) {
        // A copy, as `push_back` may move the list. Flipping x alone would turn the face inside
        // out, so corners 0, 1, 2, 3 become 0, 3, 2, 1.
        Facet twin = facets[i];
        // The first corner stays first, so that the twin is cut into the same triangles.
        std::reverse(twin.corners.begin() + 1, twin.corners.end());
        for (Vec3& corner : twin.corners) {
            corner.x = -corner.x;
        }
        twin.normal.x = -twin.normal.x;
        facets.push_back(std::move(twin));
    }
}

}  // namespace vt
