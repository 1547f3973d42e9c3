/*
 * Draws the roads of a scene as flat strokes in a popup. Render samples the roads into world
 * points, measures the box around them, sizes the popup and marks the start; BuildMesh later turns
 * the stored lines into quads. Both go through Place, so the marker and the strokes share one
 * scale, and Render has to run first because it fills the lines and the box that the others read.
 */
#include "race/screens/TrackMinimap.h"

#include "platform/core/math/Box2.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/FlatMesh.h"
#include "platform/ui/graphics/Graphic.h"
#include "race/ZoneRace.h"
#include "race/track/Track.h"

namespace vt {
namespace {

constexpr float kTallRatio = 1.5f;
constexpr float kRoadWidth = 5;
constexpr float kRaceWidth = 8;
constexpr Color kRoadColor{0.8f, 0.8f, 0.8f, 0.9f};
constexpr Color kStartColor{0, 1, 0, 1};
constexpr Color kFinishColor{1, 1, 0, 1};
constexpr float kStepsPerWaypoint = 2;

void AddStroke(FlatMesh& mesh, Vec2 from, Vec2 to, float width, Color color) {
    const float length = glm::distance(from, to);
    if (length <= 0) {
        return;
    }

    // Laid along x first. It juts out a little at both ends, which closes the gaps at bends.
    const size_t first = mesh.vertices.size();
    mesh.AddQuad({{-width / 4, -width / 2}, {length + width / 4, width / 2}}, {}, color.ToBytes());

    // Turns the new corners: for a stroke from (10, 0) to (10, 20), the corner (22, 4) lands on
    // (6, 22).
    const Vec2 along = (to - from) / length;
    for (FlatVertex& corner : std::span(mesh.vertices).subspan(first)) {
        const Vec2 turned = from + along * corner.position.x + Vec2(-along.y, along.x) * corner.position.y;
        corner.position.x = turned.x;
        corner.position.y = turned.y;
    }
}

}  // namespace

VT_CLASS(TrackMinimap, Graphic, MinimapPopup, MinimapMarker);

bool TrackMinimap::IsTall(Vec2 extent) {
    return extent.y > kTallRatio * extent.x;
}

void TrackMinimap::Render(const ZoneRace& race) {
    lines.clear();
    for (const auto* tracks : {&race.Tracks, &race.Segments}) {
        for (const Ref<Track>& track : *tracks) {
            track->GenerateSimple();
            lines.push_back({Trace(*track, 0, 1), kRoadWidth, kRoadColor, kRoadColor});
        }
    }
    // The race goes in last, so that lines.back() below is its stretch and its strokes follow the
    // roads' in the mesh.
    const Track& raced = *race.CurrentTrack;
    lines.push_back(
        {Trace(raced, raced.FinalStartEnd.x, raced.FinalStartEnd.y), kRaceWidth, kStartColor, kFinishColor});

    const Vec2 start = lines.back().points.front();
    // Starting from a real point keeps the world origin out of the box.
    world = {start, start};
    for (const Line& line : lines) {
        for (const Vec2& point : line.points) {
            world = world.Union({point, point});
        }
    }

    MinimapPopup->SetHeight(MinimapPopup->Width() * (IsTall(world.Size()) ? 2 : 1));
    MinimapMarker->GetNode().SetLocalPosition(Vec3(Place(start), 0));
    InvalidateMesh();
}

std::vector<Vec2> TrackMinimap::Trace(const Track& track, float from, float to) {
    // A loop is raced all the way round.
    const float span = track.Loop ? 1 : to - from;
    // Ten waypoints over half the road give 10 steps, hence 11 points.
    const int steps = std::max(1, CeilToInt(span * kStepsPerWaypoint * static_cast<float>(track.waypoints.size())));

    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = from + span * static_cast<float>(i) / static_cast<float>(steps);
        // On a loop, samples that start at 0.25 run to 1.25, which wraps to 0.25 and closes the
        // ring.
        const Vec3 point = track.GetPathPoint({track.Loop ? Repeat(t, 1) : t, 0});
        points.emplace_back(point.x, point.z);
    }
    return points;
}

Vec2 TrackMinimap::Place(Vec2 point) const {
    const Box2& box = GetRect().Box();
    // The smaller ratio keeps the proportions: 400 by 100 metres in a 200 by 200 box scale by 0.5.
    // The minimum of 1 avoids a division by zero for a road straight along an axis.
    const Vec2 fit = box.Size() / glm::max(world.Size(), Vec2(1));
    return box.Center() + (point - world.Center()) * std::min(fit.x, fit.y);
}

void TrackMinimap::BuildMesh(FlatMesh& mesh, float /*pixelsPerUnit*/) {
    mesh.ink = Ink::Solid;
    for (const Line& line : lines) {
        for (size_t i = 1; i < line.points.size(); ++i) {
            const Color color =
                Lerp(line.first, line.last, static_cast<float>(i) / static_cast<float>(line.points.size()));
            AddStroke(mesh, Place(line.points[i - 1]), Place(line.points[i]), line.width, color);
        }
    }
}

}  // namespace vt
