/*
 * Turns the waypoints below the node into curves and answers where on them a position lies.
 * Waypoints are sorted into routes, each route becomes a curve of positions and one of camera
 * values, and the position curves are sampled into a look-up table. EstimatePoint searches that
 * table and keeps its result in lastEstimation, from which GetCameraOffset looks ahead. The path
 * lists and the lengths share one index, with the main path at 0, so they have to be rebuilt
 * together.
 */
#include "race/track/Track.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Lists.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "race/track/TrackWaypoint.h"
#include "race/track/landscape/Landscape.h"

namespace vt {

VT_CLASS(Track, MPBehaviour, StartDirLookDistance, MaxStartDirCorrectionAngle, CarFlippedControls, SplitsTo,
         SegmentChance, AITrackOverride, LimitCameraAngleAtStart, Loop, HasStrongCameraRotation, StartingBoost,
         OpenRide, Gravity, LapsMin, LapsMax, EndTriggerScale, precision, landscape);

namespace {

constexpr float kLookUpStretchMetres = 10;
constexpr int kLoopSamplesPerStretch = 4;
constexpr float kHeightBias = 6;

// A metre of height weighs as much as about 2.4 metres to the side, which helps to tell a road
// from one that crosses above it.
float BiasedDistanceSquared(Vec3 a, Vec3 b) {
    const Vec3 gap = a - b;
    return gap.x * gap.x + gap.z * gap.z + kHeightBias * gap.y * gap.y;
}

/// Walks from `t` to where `cost` falls below `best` and is least, halving the step whenever neither way gains.
template <class Cost>
float Descend(float t, float best, float step, int steps, Cost cost) {
    // Accepts a move only if the cost falls strictly, so the result is never worse than the start.
    // At either end of the path the clamped move stays put, gains nothing and leads to a smaller
    // step.
    const auto tryMove = [&](float by) {
        const float candidate = Clamp01(t + by);
        const float candidateCost = cost(candidate);
        const bool gains = candidateCost < best;
        if (gains) {
            t = candidate;
            best = candidateCost;
        }
        return gains;
    };

    for (int i = 0; i < steps; ++i) {
        if (!tryMove(step) && !tryMove(-step)) {
            step /= 2;
        }
    }
    return t;
}

}  // namespace

void Track::LoadWaypoints() {
    waypoints = GetNode().GetAllInChildren<TrackWaypoint>(Search::All);
    for (const Ref<TrackWaypoint>& waypoint : waypoints) {
        // Brings an angle of more than half a turn to the equal one within it, such as 270 to -90.
        if (std::abs(waypoint->CameraAngleOffset) > kHalfTurnDegrees) {
            waypoint->CameraAngleOffset = AngleDelta(0, waypoint->CameraAngleOffset);
        }
        waypoint->track = this;
    }
}

std::vector<Track::Route> Track::Routes() const {
    std::vector<Route> routes(1);
    Route forks;
    for (const Ref<TrackWaypoint>& waypoint : waypoints) {
        // A waypoint with a fork belongs to a branch. All waypoints of that branch may name the
        // same fork, which therefore goes into the list once.
        if (const Ref<TrackWaypoint> fork = waypoint->Fork()) {
            AddIfMissing(forks, fork);
        } else {
            routes.front().push_back(waypoint);
        }
    }

    for (const Ref<TrackWaypoint>& fork : forks) {
        Route& branch = routes.emplace_back(fork->GetNode().GetAllInChildren<TrackWaypoint>(Search::All));
        if (const Ref<TrackWaypoint> join = branch.back()->JoinsTo) {
            branch.push_back(join);
        }
    }
    return routes;
}

void Track::GenerateSimple() {
    if (waypoints.empty()) {
        LoadWaypoints();
    }
    if (allPaths.empty()) {
        BuildPaths();
    }
}

void Track::BuildPaths() {
    const std::vector<Route> routes = Routes();
    // Checked before anything is cleared, so a failure leaves earlier paths as they were.
    if (routes.front().size() < 2) {
        throw std::runtime_error("A track needs two waypoints: " + GetNode().Path());
    }

    allPaths.clear();
    allPathsSpecial.clear();
    for (const Route& route : routes) {
        std::vector<Vec3> positions;
        std::vector<Vec3> cameraValues;
        for (const Ref<TrackWaypoint>& waypoint : route) {
            positions.push_back(waypoint->GetNode().Position());
            // The camera's values are packed into a vector so that the same curve class can smooth
            // them.
            cameraValues.emplace_back(waypoint->CameraDistanceOffset, waypoint->CameraAngleOffset, 0);
        }
        allPaths.emplace_back(std::move(positions));
        allPathsSpecial.emplace_back(std::move(cameraValues));
    }
    BuildLookUp(1);
}

void Track::BuildLookUp(int samplesPerStretch) {
    allPathLengths.clear();
    allPathsLookUp.clear();
    for (int idx = 0; idx < std::ssize(allPaths); ++idx) {
        const CatmullRom& curve = allPaths[idx].curve;
        allPathLengths.push_back(curve.MeasureLength());

        // A path of 237 metres gets 24 samples, or 96 with four to a stretch. One below 5 metres
        // rounds to none, hence the minimum of one below.
        const int samples = samplesPerStretch * RoundToInt(allPathLengths.back() / kLookUpStretchMetres);
        ZtoPathStepSize = 1.0f / static_cast<float>(std::max(samples, 1));
        // The sampling stops short of the path's end, which the finer search can still reach.
        for (float t = 0; t < 1; t += ZtoPathStepSize) {
            allPathsLookUp.push_back({curve.PointAt(t), {t, idx}});
        }
    }
    PathLength = std::ranges::max(allPathLengths);
}

// Moves the start of a loop to a waypoint by rotating the list. With 20 points, 0.37 makes the
// point at index 7 the first, while 0.99 rounds to 20 and is held at 19. Positions and camera
// values turn by the same count, so they still match, and the curves and the table are made anew
// from the new order.
void Track::StartLoopAt(float t) {
    for (Path* path : {&allPaths.front(), &allPathsSpecial.front()}) {
        std::vector<Vec3> points = path->points;
        const int count = static_cast<int>(points.size());
        std::ranges::rotate(points, points.begin() + Clamp(RoundToInt(t * static_cast<float>(count)), 0, count - 1));
        *path = Path(std::move(points));
    }
    BuildLookUp(kLoopSamplesPerStretch);
}

ZPathPoint Track::EstimatePoint(Vec3 position) {
    if (allPathsLookUp.empty()) {
        return {};
    }

    const ZPathPoint nearest = NearestSample(position);
    const CatmullRom& curve = allPaths[nearest.idx].curve;
    const auto distanceAt = [&](float t) { return BiasedDistanceSquared(curve.PointAt(t), position); };
    // The refinement stays on the path of the nearest sample and starts from that sample's
    // distance, so it can only come closer.
    lastEstimation = {Descend(nearest.t, distanceAt(nearest.t), ZtoPathStepSize, precision, distanceAt), nearest.idx};
    return lastEstimation;
}

// The samples are in path order, so a tie goes to the lower path and then to the earlier place.
ZPathPoint Track::NearestSample(Vec3 position) const {
    ZPathPoint nearest;
    float least = kInfinity;
    for (const Sample& sample : allPathsLookUp) {
        if (const float distance = BiasedDistanceSquared(sample.position, position); distance < least) {
            least = distance;
            nearest = sample.point;
        }
    }
    return nearest;
}

std::optional<Vec3> Track::LastEstimatedPosition() const {
    // An index of -1 means that there has been no estimation since the last reset.
    if (lastEstimation.idx < 0 || allPaths.empty()) {
        return std::nullopt;
    }
    return GetPathPoint(lastEstimation);
}

Vec3 Track::GetPathPoint(ZPathPoint point, float offset) const {
    // The offset is a share of the path, not metres, and a place past either end is held at that
    // end.
    return point.idx < 0 ? Vec3(0) : allPaths.at(point.idx).curve.PointAt(Clamp01(point.t + offset));
}

Vec3 Track::GetPathPointSpecial(ZPathPoint point, float offset) const {
    if (point.idx < 0) {
        return Vec3(0);
    }

    const Path& path = allPathsSpecial.at(point.idx);
    const int count = static_cast<int>(path.points.size());
    // Counting points rather than sections has the heading run a little ahead of the car.
    const float place = (point.t + offset) * static_cast<float>(count);
    // With 11 points, 0.5 gives a place of 5.5, between the points 5 and 6. Past the last point
    // both indices are the same, so the weight no longer matters.
    const int before = Clamp(FloorToInt(place), 0, count - 1);
    const int after = Clamp(CeilToInt(place), 0, count - 1);

    Vec3 values = path.curve.PointAt(Clamp01(point.t + offset));
    // The curve's own value is replaced because it knows nothing of wrapping: between 170 and -170
    // it would swing through 0 instead of crossing 180.
    values.y = LerpAngle(path.points[before].y, path.points[after].y, place - static_cast<float>(before));
    return values;
}

// Finds a stretch that begins cameraLookAhead ahead of the last estimation, tries evenly spaced
// points on it, and returns the largest sideways swing from where it begins, held within the
// maximum.
float Track::GetCameraOffset(float maxCameraOffset, float cameraLookAhead, float cameraSearchAhead,
                             Ref<Node> cameraParent, Ref<Node> marker) const {
    const int idx = lastEstimation.idx;
    if (allPathsLookUp.empty() || idx < 0) {
        return 0;
    }

    const float from = SearchAhead(lastEstimation, cameraLookAhead / 2, cameraLookAhead);
    // The camera is tuned to a searched stretch that is as long as the look-ahead.
    const float to = SearchAhead({from, idx}, cameraSearchAhead / 2, cameraLookAhead);
    const Vec3 origin = GetPathPoint({from, idx});

    float widest = 0;
    for (int i = 0; i < precision; ++i) {
        const Vec3 point =
            GetPathPoint({from + (to - from) * static_cast<float>(i) / static_cast<float>(precision), idx});
        const Vec3 way = point - origin;
        // A road that may turn any way is measured against the camera's heading, as angle times
        // distance. Otherwise the world's x axis serves as the side.
        const float swing = Loop || HasStrongCameraRotation
                                ? -SignedAngle(cameraParent->Forward(), way, kUp) * glm::length(way)
                                : -way.x;
        // The first point has no swing and still passes, so the marker is placed even on a
        // straight road; of equal swings the farther point wins.
        if (std::abs(swing) >= std::abs(widest)) {
            widest = swing;
            if (marker) {
                marker->SetPosition(point);
            }
        }
    }
    return Clamp(widest, -maxCameraOffset, maxCameraOffset);
}

// Finds the place ahead whose straight-line distance from the origin is closest to the wanted one.
// Places at or behind the origin cost infinity, so the first step forward is taken whatever it
// costs. From the very end of the path no step leads ahead, and the origin itself comes back.
float Track::SearchAhead(ZPathPoint from, float firstStepMetres, float wantedMetres) const {
    const Vec3 origin = GetPathPoint(from);
    return Descend(from.t, kInfinity, firstStepMetres / allPathLengths.at(from.idx), precision, [&](float t) {
        const float reach = LengthSquared(GetPathPoint({t, from.idx}) - origin);
        return t > from.t ? std::abs(reach - wantedMetres * wantedMetres) : kInfinity;
    });
}

}  // namespace vt
