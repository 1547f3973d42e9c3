#pragma once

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

    LineRenderer() { castShadows = CastShadows::Off; }

    Bounds WorldBounds() const override;

private:
    void Draw(DrawList& list, Placement placement) override;

    /// From the middle of the ribbon to its left edge, at one of the points.
    Vec3 HalfWidthAt(size_t index, const Camera& camera) const;
    Vec3 WorldPoint(size_t index) const { return GetNode().PointToWorld(points[index]); }

    Batches ribbon;
};

}  // namespace vt
