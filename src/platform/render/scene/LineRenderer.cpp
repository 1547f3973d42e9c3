/*
 * Builds a ribbon of triangles through the points, anew on each draw because its edges depend on
 * where the camera is. Every point yields a left and a right corner, and HalfWidthAt finds how far
 * they lie from the line by looking at the stretches before and after it. A loop visits its first
 * point twice, so indices may run one past the end and are wrapped.
 */
#include "platform/render/scene/LineRenderer.h"

#include <algorithm>

#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"

namespace vt {
namespace {

/// A sharp corner would otherwise end in a long spike.
constexpr float kLongestCornerInHalfWidths = 2;

}  // namespace

VT_CLASS(LineRenderer, Renderer, points, width, color, endColor, loop);

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{points.empty() ? GetNode().Position() : WorldPoint(0)};
    for (size_t i = 0; i < points.size(); ++i) {
        bounds.Enclose(WorldPoint(i));
    }
    // Corners reach at most this far from their point, so the bounds hold from whichever side a
    // camera looks.
    bounds.halfSize += width / 2 * kLongestCornerInHalfWidths;
    return bounds;
}

void LineRenderer::Draw(DrawList& list, Placement placement) {
    if (points.size() < 2) {
        return;
    }

    // A loop ends on its first point again, where it takes the colour of the end.
    const size_t ends = loop ? points.size() + 1 : points.size();
    std::vector<FlatVertex> corners;
    std::vector<uint32_t> triangles;
    for (size_t i = 0; i < ends; ++i) {
        // From the second point on, two triangles join the previous pair of corners to the pair
        // that is pushed just below.
        if (const auto left = static_cast<uint32_t>(corners.size()); i > 0) {
            triangles.insert(triangles.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
        }
        const Vec3 toEdge = HalfWidthAt(i, list.GetCamera());
        // Progress counts points, not length: five points sit at 0, 0.25, 0.5, 0.75 and 1 however
        // far apart they are. At least two points are needed, or this would divide by zero.
        const float along = static_cast<float>(i) / static_cast<float>(ends - 1);
        const ColorBytes shade = (endColor ? Lerp(color, *endColor, along) : color).ToBytes();
        corners.push_back({WorldPoint(i) + toEdge, shade, {along, 1}});
        corners.push_back({WorldPoint(i) - toEdge, shade, {along, 0}});
    }

    ribbon.Clear();
    ribbon.Add({MaterialAt() ? MaterialAt() : Assets::Load<Material>("sprite")}, corners, triangles);
    placement.toWorld = Mat4();
    list.Add(ribbon, placement);
}

size_t LineRenderer::Before(size_t index) const {
    if (loop) {
        // Adding the size first keeps the unsigned index from wrapping below zero at the first
        // point.
        return (index + points.size() - 1) % points.size();
    }
    return index > 0 ? index - 1 : index;
}

size_t LineRenderer::After(size_t index) const {
    if (loop) {
        return (index + 1) % points.size();
    }
    return std::min(index + 1, points.size() - 1);
}

Vec3 LineRenderer::HalfWidthAt(size_t index, const Camera& camera) const {
    const Vec3 point = WorldPoint(index);
    const Vec3 sight =
        camera.orthographic ? camera.GetNode().Forward() : Normalized(point - camera.GetNode().Position());
    const auto leftOf = [&](Vec3 stretch) { return Normalized(glm::cross(sight, stretch)); };

    // At an end of an open line one neighbour is the point itself. That stretch has no length and
    // adds nothing, so the other alone sets the direction.
    const Vec3 before = leftOf(point - WorldPoint(Before(index % points.size())));
    const Vec3 after = leftOf(WorldPoint(After(index % points.size())) - point);
    const Vec3 left = Normalized(before + after);

    // A corner reaches further out, so that both of its stretches keep their width.
    const float cosine = std::max(glm::dot(left, before), glm::dot(left, after));
    // At a right-angled bend the cosine is about 0.71 and the edge lies 1.41 half widths out.
    // Bends sharper than 120 degrees are held at 2.
    return left * (width / 2 / std::max(cosine, 1 / kLongestCornerInHalfWidths));
}

}  // namespace vt
