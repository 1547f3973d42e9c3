#pragma once

#include <vector>

#include "platform/ui/canvas/CanvasScan.h"

namespace vt {

struct FlatMesh;

/// Moves the meshes of a root canvas's graphics into its space, and joins them into as few draw calls as it can.
class CanvasBatcher {
public:
    explicit CanvasBatcher(const Canvas& root);

    void Add(const ShownGraphic& shown, Batches& batches);

private:
    BatchState StateFor(const ShownGraphic& shown, const FlatMesh& mesh, const Batches& batches) const;
    Vec2 NearestPixel(Vec2 point) const;

    Mat4 worldToRoot;
    Vec2 screenCorner;
    float pixelsPerUnit;
    bool hasPixelGrid;
    Ref<Material> sharedMaterial;
    std::vector<FlatVertex> vertices;
};

}  // namespace vt
