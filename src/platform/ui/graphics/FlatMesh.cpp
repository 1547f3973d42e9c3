/*
 * Triangles are kept as shared vertices and indices into them. Whatever adds to a mesh must shift
 * its indices by the number of vertices already there. Cutting first unfolds the mesh into
 * separate corners and then builds it up again.
 */
#include "platform/ui/graphics/FlatMesh.h"

#include <numeric>

namespace vt {
namespace {

// Blends every part of a vertex, so colour and texture run on unbroken along a cut edge.
FlatVertex Between(const FlatVertex& from, const FlatVertex& to, float t) {
    return {glm::mix(from.position, to.position, t),
            Lerp(Color::FromBytes(from.color), Color::FromBytes(to.color), t).ToBytes(), glm::mix(from.uv, to.uv, t),
            glm::mix(from.uv2, to.uv2, t)};
}

}  // namespace

void FlatMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void FlatMesh::AddQuad(const Box2& box, const Box2& uv, ColorBytes color) {
    for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) {
        // The indices go in before the vertices, while the count still names the quad's first
        // corner: after 4 vertices they are 4, 5, 6, 6, 7, 4.
        indices.push_back(vertices.size() + corner);
    }
    for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back({Vec3(glm::mix(box.min, box.max, share), 0), color, glm::mix(uv.min, uv.max, share)});
    }
}

std::vector<FlatVertex> FlatMesh::Triangles() const {
    std::vector<FlatVertex> corners;
    corners.reserve(indices.size());
    for (const uint32_t index : indices) {
        // Throws on an index outside the vertices.
        corners.push_back(vertices.at(index));
    }
    return corners;
}

void FlatMesh::SetTriangles(std::vector<FlatVertex> corners) {
    vertices = std::move(corners);
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
}

void FlatMesh::KeepBeyond(Vec2 point, Vec2 direction) {
    // Above zero on the side that is kept. The direction need not have length 1, as only signs and
    // ratios of depths are used.
    const auto depthOf = [&](const FlatVertex& vertex) { return glm::dot(Vec2(vertex.position) - point, direction); };
    const std::vector<FlatVertex> corners = Triangles();
    Clear();

    for (size_t triangle = 0; triangle + 2 < corners.size(); triangle += 3) {
        const uint32_t first = vertices.size();
        for (size_t side = 0; side < 3; ++side) {
            const FlatVertex& from = corners[triangle + side];
            const FlatVertex& to = corners[triangle + (side + 1) % 3];
            if (depthOf(from) > 0) {
                vertices.push_back(from);
            }
            if ((depthOf(from) > 0) != (depthOf(to) > 0)) {
                // The depths lie on different sides of the test, so the divisor is not zero. From
                // 3 to -1, the cut is at 3 / 4 of the side.
                vertices.push_back(Between(from, to, depthOf(from) / (depthOf(from) - depthOf(to))));
            }
        }
        // A triangle leaves 0, 3 or 4 points, joined as a fan from the first: four give (0, 1, 2)
        // and (0, 2, 3).
        for (uint32_t last = first + 2; last < vertices.size(); ++last) {
            indices.insert(indices.end(), {first, last - 1, last});
        }
    }
}

void FlatMesh::Append(const FlatMesh& other) {
    for (const uint32_t index : other.indices) {
        indices.push_back(vertices.size() + index);
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

}  // namespace vt
