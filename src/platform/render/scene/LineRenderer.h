#pragma once

#include <optional>
#include <vector>

#include "platform/render/draw/Batches.h"
#include "platform/render/scene/Renderer.h"

namespace vt {

/// A ribbon through some points that always turns its face to the camera. With no material it uses "sprite".
/// Texture coordinates run from 0 to 1 along it and across it.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;  ///< in the node's space
    float width = 1;           ///< in scene units
    Color color;
    std::optional<Color> endColor;  ///< what `color` turns into by the last point, if it changes
    bool loop = false;              ///< goes on from the last point back to the first

    LineRenderer() { castShadows = CastShadows::Off; }

    Bounds WorldBounds() const override;

private:
    void Draw(DrawList& list, Placement placement) override;

    /// From the middle of the ribbon to its left edge, at one of the points.
    Vec3 HalfWidthAt(size_t index, const Camera& camera) const;
    Vec3 WorldPoint(size_t index) const { return GetNode().PointToWorld(points[index % points.size()]); }
    /// The neighbours of a point, which are the point itself at the ends of an open line.
    size_t Before(size_t index) const;
    size_t After(size_t index) const;

    Batches ribbon;
};

}  // namespace vt
