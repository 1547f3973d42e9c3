#pragma once

#include <vector>

#include "platform/render/mesh/MeshData.h"
#include "platform/render/scene/Renderer.h"

namespace vt {

/// Draws a mesh that bones bend. It is posed on the CPU whenever somebody looks, so it suits scenery that is baked
/// once.
class SkinnedMeshRenderer final : public Renderer {
public:
    struct Bone {
        Ref<Node> node;
        Vec3 rest;                   ///< its place in the unbent mesh, where it is not turned
        std::vector<float> weights;  ///< one for each vertex; those of all the bones add up to 1
    };

    Ref<Mesh> mesh;
    std::vector<Bone> bones;

    /// The mesh as it is bent now: from the node and along its axes, but in the world's scale.
    MeshData Bake() const;

    Bounds WorldBounds() const override;

private:
    void Draw(DrawList& list, Placement placement) override;
    void OnDestroy() override;

    Mat4 BakedToWorld() const;

    Ref<Mesh> posed;
};

}  // namespace vt
