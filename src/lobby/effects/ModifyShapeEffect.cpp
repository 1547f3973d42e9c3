/*
 * Swaps the graphic's vertices and indices for a cached, scaled and offset copy of the replacement
 * mesh. Rewrite refills the cache only when the mesh, Scale or Offset differs from what it was
 * built with. Without a replacement the graphic keeps its own triangles.
 */
#include "lobby/effects/ModifyShapeEffect.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/mesh/Mesh.h"

namespace vt {
namespace {

constexpr float kTolerance = 1e-5f;

}  // namespace

VT_CLASS(ModifyShapeEffect, MeshEffect, ReplacementMesh, Scale, Offset);

void ModifyShapeEffect::Rewrite(FlatMesh& mesh) {
    if (!ReplacementMesh) {
        return;
    }

    if (!IsCacheFresh()) {
        FillCache();
    }
    mesh.vertices = vertices;
    mesh.indices = indices;
}

void ModifyShapeEffect::OnDisable() {
    MeshEffect::OnDisable();
    // Marks the cache stale, so the next Rewrite with a mesh fills it again.
    GeneratedMesh = nullptr;
}

bool ModifyShapeEffect::IsCacheFresh() const {
    return GeneratedMesh == ReplacementMesh && glm::distance(Scale, GeneratedScale) < kTolerance &&
           glm::distance(Offset, GeneratedOffset) < kTolerance;
}

void ModifyShapeEffect::FillCache() {
    GeneratedMesh = ReplacementMesh;
    GeneratedScale = Scale;
    GeneratedOffset = Offset;

    const MeshData& shape = ReplacementMesh->Data();
    // Only the first part is drawn; a mesh without parts gives no triangles.
    indices = shape.parts.empty() ? std::vector<uint32_t>() : shape.parts.front();
    vertices.clear();
    for (size_t i = 0; i < shape.positions.size(); ++i) {
        vertices.push_back({.position = shape.positions[i] * Scale + Offset,
                            .color = kWhite.ToBytes(),
                            .uv = shape.uv.empty() ? Vec2() : shape.uv[i]});
    }
}

}  // namespace vt
