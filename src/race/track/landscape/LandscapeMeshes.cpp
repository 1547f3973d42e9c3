/*
 * Joins tiled geometry tile by tile while keeping the vertex lists in step with the positions.
 * TiledMesh::Append first notes how much of a tile was there already, and then AppendMesh adds the
 * other's vertices and shifts its indices past the old ones. That order matters, since the noted
 * sizes mark off what is still drawn beyond the reach.
 */
#include "race/track/landscape/LandscapeMeshes.h"

#include <algorithm>

namespace vt {
namespace {

/// Appends a list of vertex values, keeping it as long as the positions, or empty while neither mesh has any.
template <class Value>
void AppendValues(std::vector<Value>& to, size_t vertexCount, const std::vector<Value>& from, size_t addedCount,
                  Value fallback = {}) {
    if (to.empty() && from.empty()) {
        return;
    }
    // Pads a list that was left empty, so that later values still match their vertices. With 4
    // uncoloured vertices and 3 coloured ones, 4 whites go in before the 3 colours.
    to.resize(vertexCount, fallback);
    if (from.empty()) {
        to.resize(vertexCount + addedCount, fallback);
    } else {
        to.insert(to.end(), from.begin(), from.end());
    }
}

void AppendMesh(MeshData& to, const MeshData& from) {
    // Counted before the positions grow, because the indices and the padding need the old size.
    const size_t vertexCount = to.positions.size();
    const size_t addedCount = from.positions.size();
    AppendValues(to.normals, vertexCount, from.normals, addedCount);
    AppendValues(to.colors, vertexCount, from.colors, addedCount, kWhite);
    AppendValues(to.uv, vertexCount, from.uv, addedCount);
    AppendValues(to.uv2, vertexCount, from.uv2, addedCount);
    AppendValues(to.tangents, vertexCount, from.tangents, addedCount);
    to.positions.insert(to.positions.end(), from.positions.begin(), from.positions.end());

    to.parts.resize(std::max(to.parts.size(), from.parts.size()));
    for (size_t part = 0; part < from.parts.size(); ++part) {
        for (const uint32_t index : from.parts[part]) {
            to.parts[part].push_back(index + static_cast<uint32_t>(vertexCount));
        }
    }
}

}  // namespace

void TiledMesh::Append(TiledMesh other, float reach) {
    for (auto& [place, data] : other.tiles) {
        MeshData& tile = tiles[place];
        if (reach < kInfinity) {
            DistantDetail cut{.beyond = reach};
            for (const std::vector<uint32_t>& part : tile.parts) {
                cut.partSizes.push_back(part.size());
            }
            // The nearest comes first, and each appended reach is the shortest yet.
            std::vector<DistantDetail>& steps = details[place];
            steps.insert(steps.begin(), std::move(cut));
        }
        AppendMesh(tile, data);
    }
}

}  // namespace vt
