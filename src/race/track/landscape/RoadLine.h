#pragma once

#include <vector>

#include "platform/core/math/Types.h"

namespace vt {

class Track;
struct RoadStyle;

/// A cross-section of a road, in metres.
struct RoadStation {
    Vec3 center;
    Vec3 right;         ///< level, and of unit length
    float edge = 0;     ///< from the centre to the end of the asphalt
    float barrier = 0;  ///< and to the end of the verge

    Vec3 At(float across, float height = 0) const { return center + right * across + kUp * height; }
    Vec3 Forward() const { return glm::cross(right, kUp); }
};

/// One path of a track, cut into short stretches to build on.
struct RoadLine {
    static constexpr float kStretchMetres = 4;

    std::vector<RoadStation> stations;  ///< a loop's last repeats its first
    bool isBranch = false;
    bool isLoop = false;

    /// The main line comes first. Unless it is a loop it runs on past both ends, so that there is room behind a start
    /// and beyond a finish.
    static std::vector<RoadLine> Survey(const Track& track, const RoadStyle& style);

    /// From the point to the nearest place on the centre line, seen from above.
    float DistanceTo(Vec3 point) const;
};

/// The share of the way from `from` to `to` at which the point is nearest, seen from above.
float NearestShare(Vec3 from, Vec3 to, Vec3 point);
float LevelDistance(Vec3 a, Vec3 b);

}  // namespace vt
