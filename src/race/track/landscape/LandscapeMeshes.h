#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/core/math/Scalar.h"
#include "platform/core/random/RandomGenerator.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/render/scene/MeshRenderer.h"
#include "rendering/DayNightOnlyObject.h"

namespace vt {

/// Geometry in square tiles, so that a camera draws a few meshes and skips the rest.
class TiledMesh {
public:
    using Place = std::pair<int, int>;

    MeshData& Near(Vec3 point) { return tiles[{FloorToInt(point.x / kTileMetres), FloorToInt(point.z / kTileMetres)}]; }

    /// Puts the other's geometry after this one's in each tile, to be drawn only nearer than `reach`. Whatever is
    /// appended later must reach no farther.
    void Append(TiledMesh other, float reach);

    std::map<Place, MeshData> tiles;
    /// How little of a tile is drawn from afar, for those that have appended geometry of a shorter reach.
    std::map<Place, std::vector<DistantDetail>> details;

private:
    static constexpr float kTileMetres = 80;
};

/// Scenery that shows only by day, or only by night.
struct TimedMeshes {
    TiledMesh flat;
    TiledMesh standing;
};

/// All that a landscape is built of, in world space.
struct LandscapeMeshes {
    TiledMesh flat;      ///< casts no shadow: the ground, and pieces too small to need one
    TiledMesh standing;  ///< does
    std::map<DayNightOnlyObject::NightDay, TimedMeshes> timed;
    MeshData groundCollider;
    MeshData wallCollider;
    std::map<std::string, MeshData> areas;  ///< by kind of ground
};

/// The colour made lighter or darker by up to a share, so that neighbouring facets can be told apart.
inline Color Mottled(Color color, float share, RandomGenerator& random) {
    return (color * random.Float(1 - share, 1 + share)).WithAlpha(color.a);
}

}  // namespace vt
