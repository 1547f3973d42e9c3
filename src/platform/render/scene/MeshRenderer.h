#pragma once

#include "platform/render/scene/Renderer.h"

namespace vt {

/// Draws each part of a mesh with the material of the same slot. Further materials draw the last part again.
class MeshRenderer : public Renderer {
public:
    OptionalRef<Mesh> mesh;

    Bounds WorldBounds() const override;

protected:
    void Draw(DrawList& list, Placement placement) override;
};

}  // namespace vt
