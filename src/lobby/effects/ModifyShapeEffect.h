#pragma once

#include <vector>

#include "platform/ui/graphics/MeshEffect.h"

namespace vt {

class Mesh;

/// Gives a graphic the triangles of a mesh in place of its own. They are white, whatever the graphic's colour is.
class ModifyShapeEffect final : public MeshEffect {
public:
    OptionalRef<Mesh> ReplacementMesh;
    Vec3 Scale{1};
    Vec3 Offset{0};

    void Rewrite(FlatMesh& mesh) override;

private:
    void OnDisable() override;

    bool IsCacheFresh() const;
    void FillCache();

    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    Ref<Mesh> GeneratedMesh;
    Vec3 GeneratedScale{0};
    Vec3 GeneratedOffset{0};
};

}  // namespace vt
