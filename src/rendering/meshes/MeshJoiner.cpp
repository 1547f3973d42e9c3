/*
 * Appends moved copies of triangles to a growing mesh. Each call maps source indices to new
 * places, so a vertex used twice in one call is added once, while separate calls share nothing.
 */
#include "rendering/meshes/MeshJoiner.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/math/Vector.h"

namespace vt {
namespace {

/// Keeps a list of vertex values as long as the positions, or empty while no source has had any.
template <class Value>
void CopyValue(std::vector<Value>& to, size_t place, const std::vector<Value>& from, uint32_t index) {
    if (!from.empty() || !to.empty()) {
        // If 4 vertices came without colours and the next one has a colour, the list is first
        // filled to 4 with defaults, so the new value lands at place 4.
        to.resize(place);
        to.push_back(from.empty() ? Value() : from[index]);
    }
}

}  // namespace

void JoinTriangles(MeshData& joined, size_t part, const MeshData& source, std::span<const uint32_t> indices,
                   const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to their surfaces when the scale is
    // uneven.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    joined.parts.resize(std::max(joined.parts.size(), part + 1));
    std::vector<uint32_t>& triangles = joined.parts[part];

    std::unordered_map<uint32_t, uint32_t> places;
    for (const uint32_t index : indices) {
        const size_t end = joined.positions.size();
        const auto [place, isNew] = places.try_emplace(index, end);
        triangles.push_back(place->second);
        if (!isNew) {
            continue;
        }

        joined.positions.emplace_back(matrix * Vec4(source.positions[index], 1));
        CopyValue(joined.normals, end, source.normals, index);
        CopyValue(joined.colors, end, source.colors, index);
        CopyValue(joined.uv, end, source.uv, index);
        CopyValue(joined.uv2, end, source.uv2, index);
        if (!source.normals.empty()) {
            joined.normals.back() = Normalized(normalMatrix * joined.normals.back());
        }
    }

    // A mirror turns triangles inside out.
    if (glm::determinant(matrix) < 0) {
        // Only the triangles that this call added are turned, as earlier ones came with matrices
        // of their own.
        for (size_t first = triangles.size() - indices.size(); first < triangles.size(); first += 3) {
            std::swap(triangles[first], triangles[first + 2]);
        }
    }
}

}  // namespace vt
