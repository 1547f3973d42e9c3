#pragma once

#include <cstdint>
#include <span>

#include "platform/render/mesh/MeshData.h"

namespace vt {

/// Adds triangles of `source` to a part of `joined`, with the vertices that they use, moved by `matrix`.
/// Values that only some of the sources have are filled in for the others.
void JoinTriangles(MeshData& joined, size_t part, const MeshData& source, std::span<const uint32_t> indices,
                   const Mat4& matrix);

}  // namespace vt
