#pragma once

#include "platform/render/scene/Renderer.h"

namespace vt {

/// Beyond a distance, a mesh ordered with what matters from afar first is drawn only as far as some index.
struct DistantDetail {
    float beyond = 0;               ///< scene units from the camera to the nearest point of the bounds
    std::vector<size_t> partSizes;  ///< how many of each part's indices are drawn from there on; none of the others
};

/// Draws each part of a mesh with the material of the same slot. Further materials draw the last part again.
class MeshRenderer : public Renderer {
public:
    OptionalRef<Mesh> mesh;
    /// Nearest first; shadow maps follow the camera's distance too.
    std::vector<DistantDetail> distantDetail;
    /// A lighter shape inside the mesh's bounds that throws the same shadow, drawn into shadow maps in its place.
    OptionalRef<Mesh> shadowMesh;

    Bounds WorldBounds() const override;

protected:
    void Draw(DrawList& list, Placement placement) override;
    void DrawAsShadow(DrawList& list, Placement placement) override;

private:
    void Add(DrawList& list, const Mesh& drawn, const Placement& placement, const DistantDetail* detail) const;
};

}  // namespace vt
