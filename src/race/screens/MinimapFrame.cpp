/*
 * Turns world positions into minimap points: Around derives a centre and one common scale from the
 * roads' waypoints, and Place and Trace then apply them. Using the same scale on both axes keeps
 * the roads' shapes undistorted.
 */
#include "race/screens/MinimapFrame.h"

#include <algorithm>
#include <optional>

#include "platform/core/math/Scalar.h"
#include "race/track/Track.h"
#include "race/track/TrackWaypoint.h"

namespace vt {
namespace {

constexpr float kTallRatio = 1.5f;
constexpr float kTallWidthShare = 2;  ///< a tall map's half width counts twice, since it has half the room
constexpr float kStepsPerWaypoint = 2;

}  // namespace

bool MinimapFrame::IsTall(Vec2 extent) {
    return extent.y > kTallRatio * extent.x;
}

MinimapFrame MinimapFrame::Around(std::span<const Ref<Track>> roads) {
    std::optional<Box2> box;
    for (const Ref<Track>& road : roads) {
        road->GenerateSimple();
        for (const Ref<TrackWaypoint>& waypoint : road->waypoints) {
            const Vec3 place = waypoint->GetNode().Position();
            const Box2 point{{place.x, place.z}, {place.x, place.z}};
            box = box ? box->Union(point) : point;
        }
    }
    return Around(box.value_or(Box2{}));
}

MinimapFrame MinimapFrame::Around(const Box2& box) {
    const bool tall = IsTall(box.Size());
    const Vec2 half = box.Size() / 2.f;
    // A box of 100 by 160 is tall, with halves of 50 and 80. Doubling the width gives a scale of
    // 100, so x reaches only 0.5, the edge of the narrow map.
    const float scale = std::max(half.x * (tall ? kTallWidthShare : 1), half.y);
    // A single point has no size to fill the map with.
    return {.center = box.Center(), .scale = scale > 0 ? scale : 1, .tall = tall};
}

std::vector<Vec3> MinimapFrame::Trace(const Track& road, float from, float to, float depth) const {
    const float step = 1 / (kStepsPerWaypoint * static_cast<float>(std::max<size_t>(road.waypoints.size(), 1)));
    // On a loop, positions outside 0 to 1 wrap round, so a stretch may cross the start.
    const auto placeAt = [&](float t) { return Place(road.GetPathPoint({road.Loop ? Repeat(t, 1) : t, 0}), depth); };

    std::vector<Vec3> points;
    for (int i = 0; from + static_cast<float>(i) * step < to; ++i) {
        points.push_back(placeAt(from + static_cast<float>(i) * step));
    }
    // The end is added separately, since the steps seldom land on it. An empty range still gives
    // this one point.
    points.push_back(placeAt(to));
    return points;
}

Vec3 MinimapFrame::Place(Vec3 world, float depth) const {
    return {-(world.x - center.x) / scale, -(world.z - center.y) / scale, depth};
}

}  // namespace vt
