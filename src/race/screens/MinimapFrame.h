#pragma once

#include <span>
#include <vector>

#include "platform/core/math/Box2.h"
#include "platform/scene/Ref.h"

namespace vt {

class Track;

/// How the minimap fits a race scene's roads: seen from above and scaled so that the box around their waypoints fills
/// a map from -1 to 1, which is half as wide when the map is tall. The map is turned half round: +x points left and +z
/// down.
struct MinimapFrame {
    Vec2 center;        ///< of the box, as x and z
    float scale = 1;    ///< metres for each unit of the map
    bool tall = false;  ///< twice as high as wide

    /// A map is tall when its roads run more than half as far again along z as along x.
    static bool IsTall(Vec2 extent);
    /// Builds the roads' paths, unless they have some, and frames all their waypoints.
    static MinimapFrame Around(std::span<const Ref<Track>> roads);
    static MinimapFrame Around(const Box2& box);

    /// From `from` to `to` along a road's main path, in steps of half the distance between two of its waypoints, at
    /// a depth in front of the camera.
    std::vector<Vec3> Trace(const Track& road, float from, float to, float depth) const;
    Vec3 Place(Vec3 world, float depth) const;
};

}  // namespace vt
