/*
 * Samples smooth curves through a route's waypoints into cross-sections about 4 m apart, and
 * measures level distances to them. Survey handles the main route first, and closes it if it loops
 * or lengthens it if not; later routes become branches and get neither.
 */
#include "race/track/landscape/RoadLine.h"

#include <algorithm>

#include "platform/core/math/CatmullRom.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "race/track/Track.h"
#include "race/track/TrackWaypoint.h"
#include "race/track/landscape/LandscapeStyle.h"

namespace vt {
namespace {

constexpr int kRunOffStretches = 60;

std::vector<RoadStation> StationsAlong(const Track::Route& route, const RoadStyle& style) {
    std::vector<Vec3> positions;
    std::vector<Vec3> widths;
    for (const Ref<TrackWaypoint>& waypoint : route) {
        positions.push_back(waypoint->GetNode().Position());
        // Widths ride on the same kind of curve as the centres, as vectors of which just x is
        // read.
        widths.emplace_back(waypoint->Width);
    }
    const CatmullRom centers(positions);
    const CatmullRom widthCurve(widths);

    const int stretches = std::max(1, RoundToInt(centers.MeasureLength() / RoadLine::kStretchMetres));
    const float step = 1 / static_cast<float>(stretches);
    std::vector<RoadStation> stations;
    for (int i = 0; i <= stretches; ++i) {
        const float t = step * static_cast<float>(i);
        const Vec3 way = centers.PointAt(t + step / 2) - centers.PointAt(t - step / 2);
        const float edge = widthCurve.PointAt(t).x * style.width / 2;
        stations.push_back({centers.PointAt(t), Normalized(glm::cross(kUp, way)), edge, edge + style.vergeWidth});
    }
    return stations;
}

void RunOff(std::vector<RoadStation>& stations, float direction) {
    for (int i = 0; i < kRunOffStretches; ++i) {
        RoadStation next = stations.back();
        next.center += next.Forward() * direction * RoadLine::kStretchMetres;
        stations.push_back(next);
    }
}

}  // namespace

std::vector<RoadLine> RoadLine::Survey(const Track& track, const RoadStyle& style) {
    std::vector<RoadLine> lines;
    for (Track::Route route : track.Routes()) {
        RoadLine line{.stations = {}, .isBranch = !lines.empty(), .isLoop = track.Loop && lines.empty()};
        if (line.isLoop) {
            route.push_back(route.front());
        }
        line.stations = StationsAlong(route, style);

        if (line.isLoop) {
            // Both ends were sampled apart and may face slightly different ways, so the copy makes
            // the ring meet without a seam.
            line.stations.back() = line.stations.front();
        } else if (!line.isBranch) {
            // RunOff adds at the back only, so the front is lengthened by turning the list round,
            // stepping 240 m backwards and turning it back.
            std::ranges::reverse(line.stations);
            RunOff(line.stations, -1);
            std::ranges::reverse(line.stations);
            RunOff(line.stations, 1);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

float RoadLine::DistanceTo(Vec3 point) const {
    float least = kInfinity;
    for (size_t i = 1; i < stations.size(); ++i) {
        const Vec3 from = stations[i - 1].center;
        const Vec3 to = stations[i].center;
        least = std::min(least, LevelDistance(Lerp(from, to, NearestShare(from, to, point)), point));
    }
    return least;
}

float NearestShare(Vec3 from, Vec3 to, Vec3 point) {
    // Leaving out the height here also keeps the point's height out of the dot product. The two
    // ends must differ when seen from above, as the squared length is a divisor.
    const Vec3 way = (to - from) * Vec3(1, 0, 1);
    return Clamp01(glm::dot(point - from, way) / LengthSquared(way));
}

float LevelDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace vt
