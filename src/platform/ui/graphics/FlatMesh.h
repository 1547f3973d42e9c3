#pragma once

#include <vector>

#include "platform/render/draw/Batches.h"
#include "platform/render/texture/Atlas.h"

namespace vt {

/// What a mesh's texture holds. The canvas shader knows these by their numbers.
enum class Ink { Picture, Letters, Solid };

/// The triangles of one graphic, in its node's space.
struct FlatMesh {
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    Ref<Texture> texture;
    Ink ink = Ink::Picture;

    /// Drops the triangles and keeps the texture.
    void Clear();

    void AddQuad(const Box2& box, const Box2& uv, ColorBytes color);

    /// Three vertices of its own for each triangle.
    std::vector<FlatVertex> Triangles() const;
    void SetTriangles(std::vector<FlatVertex> corners);

    /// Cuts away what lies behind a line through `point`, as seen along `direction`.
    void KeepBeyond(Vec2 point, Vec2 direction);
    void Append(const FlatMesh& other);
};

}  // namespace vt
