#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/core/math/Scalar.h"
#include "platform/core/random/RandomGenerator.h"
#include "platform/render/mesh/MeshData.h"

namespace vt {

/// Geometry in square tiles, so that a camera draws a few meshes and skips the rest.
class TiledMesh {
public:
    MeshData& Near(Vec3 point) { return tiles[{FloorToInt(point.x / kTileMetres), FloorToInt(point.z / kTileMetres)}]; }

    std::map<std::pair<int, int>, MeshData> tiles;

private:
    static constexpr float kTileMetres = 80;
};

/// All that a landscape is built of, in world space.
struct LandscapeMeshes {
    TiledMesh flat;      ///< casts no shadow
    TiledMesh standing;  ///< does
    MeshData groundCollider;
    MeshData wallCollider;
    std::map<std::string, MeshData> areas;  ///< by kind of ground
};

/// The colour made lighter or darker by up to a share, so that neighbouring facets can be told apart.
inline Color Mottled(Color color, float share, RandomGenerator& random) {
    return (color * random.Float(1 - share, 1 + share)).WithAlpha(color.a);
}

}  // namespace vt
