#pragma once

#include <span>
#include <vector>

#include "race/track/landscape/LandscapeMeshes.h"
#include "race/track/landscape/LandscapeStyle.h"
#include "race/track/landscape/RoadLine.h"

namespace vt {

/// The land around a track: a grid of heights that meets the road at its barriers, and reaches as far as the fog.
class Terrain {
public:
    struct Place {
        float height = 0;
        float gap = kInfinity;  ///< metres beyond the nearest barrier; negative on the road
    };

    Terrain(std::span<const RoadLine> lines, const TerrainStyle& style);

    Place At(Vec3 point) const;
    void AddTo(TiledMesh& mesh) const;

private:
    /// The nearer a road is, the more it counts in the sums.
    struct Knot : Place {
        float weight = 0;
        float heightSum = 0;
        float rightSum = 0;  ///< of the roads that have the knot on their right
    };

    void MeasureFrom(const RoadStation& from, const RoadStation& to);
    void Raise(Knot& knot, Vec3 position) const;
    void AddCell(TiledMesh& mesh, int x, int z, RandomGenerator& random) const;
    void AddWater(MeshData& mesh, const std::array<Vec3, 4>& bed, RandomGenerator& random) const;
    Color ColorOf(const std::array<Vec3, 3>& facet) const;

    Knot& KnotAt(int x, int z) { return knots[z * size.x + x]; }
    const Knot& KnotAt(int x, int z) const { return knots[z * size.x + x]; }
    Vec3 PositionOf(int x, int z) const;
    Vec2 ToGrid(Vec3 point) const;

    const TerrainStyle& style;
    Vec3 origin;
    glm::ivec2 size;
    std::vector<Knot> knots;
};

}  // namespace vt
