/*
 * Lays out a road as waypoints, from legs that each give a length, heading and width. On loading,
 * Trace gets the points from the legs, or from the plan it follows, and mirrors them if asked.
 * OnLoaded then swings them sideways, makes the main waypoints, hangs branches on them and pulls
 * the camera back for all.
 */
#include "race/track/landscape/RoadPlan.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "race/track/Track.h"
#include "race/track/TrackWaypoint.h"

namespace vt {

VT_RECORD(RoadPlan::Leg, length, heading, width);
VT_RECORD(RoadPlan::Branch, from, to, bulge);
VT_CLASS(RoadPlan, Component, legs, start, end, hills, branches, follows, mirrored, weave, leavesOutEnd, cameraFollow,
         cameraBack);

namespace {

constexpr float kWaypointSpacingMetres = 10;
constexpr float kHillLengthMetres = 380;
constexpr float kWeaveLengthMetres = 230;
constexpr size_t kCameraLeadWaypoints = 3;  // makes up for the lag of the camera's smoothing

float Smooth(float share) {
    return glm::smoothstep(0.0f, 1.0f, share);
}

/// Rises from 0 to 1 and sinks back once in each whole number.
float Swell(float rounds) {
    return (1 - std::cos(2 * kPi * rounds)) / 2;
}

Ref<TrackWaypoint> AddWaypoint(Ref<Node> parent, Vec3 localPosition, float cameraHeading) {
    const Ref<Node> node = Node::Create("Waypoint", parent);
    node->SetLocalPosition(localPosition);
    const Ref<TrackWaypoint> waypoint = node->Add<TrackWaypoint>();
    waypoint->CameraAngleOffset = cameraHeading;
    return waypoint;
}

}  // namespace

Vec3 RoadPlan::Point::Aside(float metres) const {
    return position + RotationAbout(kUp, heading) * kRight * metres;
}

void RoadPlan::OnLoaded() {
    // A copy brings its waypoints with it.
    if (GetNode().GetInChildren<TrackWaypoint>(Search::All)) {
        return;
    }

    std::vector<Point> line = Trace();
    if (leavesOutEnd && !line.empty()) {
        line.pop_back();
    }

    std::vector<Ref<TrackWaypoint>> waypoints;
    for (size_t i = 0; i < line.size(); ++i) {
        // One full swing takes 23 waypoints and starts from zero.
        const float swing =
            weave * std::sin(2 * kPi * static_cast<float>(i) * kWaypointSpacingMetres / kWeaveLengthMetres);
        const float headingAhead = line[std::min(i + kCameraLeadWaypoints, line.size() - 1)].heading;
        waypoints.push_back(AddWaypoint(GetNode(), line[i].Aside(swing), headingAhead * cameraFollow));
        waypoints.back()->Width = line[i].width;
    }
    for (const Branch& branch : branches) {
        AddBranch(branch, line, waypoints);
    }
    for (const Ref<TrackWaypoint>& waypoint : GetNode().GetAllInChildren<TrackWaypoint>(Search::All)) {
        waypoint->CameraDistanceOffset = -cameraBack;
    }
}

std::vector<RoadPlan::Point> RoadPlan::Trace() const {
    // The followed plan's own mirroring is already in its points, so mirroring both gives the
    // first shape again. Plans must not follow one another in a ring, or this would never return.
    std::vector<Point> line = follows ? follows->Trace() : TraceLegs();
    if (mirrored) {
        for (Point& point : line) {
            point.position.x = -point.position.x;
            point.heading = -point.heading;
        }
    }
    return line;
}

std::vector<RoadPlan::Point> RoadPlan::TraceLegs() const {
    float length = 0;
    for (const Leg& leg : legs) {
        length += leg.length;
    }
    // A length of 1004 m becomes 100 sections of 10.04 m, so the last point falls on the end of
    // the legs.
    const int sections = RoundToInt(length / kWaypointSpacingMetres);
    if (sections < 1) {
        return {};
    }

    const float step = length / static_cast<float>(sections);
    std::vector<Point> line;
    Vec3 position = start;
    for (int i = 0; i <= sections; ++i) {
        const float metres = step * static_cast<float>(i);
        line.push_back(PointOnLegs(metres));
        line.back().position = position;
        // Steps with the heading halfway along the section, which follows a bend more closely than
        // the heading at its start.
        position += RotationAbout(kUp, PointOnLegs(metres + step / 2).heading) * kForward * step;
    }

    // The miss is spread with a smooth share: the first point stays, the last lands on the end,
    // and neither gets a kink.
    const Vec3 miss = end ? *end - line.back().position : Vec3(0);
    // A whole number of crests leaves both ends at their height: 1000 m gives 3.
    const float crests = Round(length / kHillLengthMetres);
    for (int i = 0; i <= sections; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(sections);
        line[i].position += miss * Smooth(share) + kUp * hills * Swell(crests * share);
    }
    return line;
}

RoadPlan::Point RoadPlan::PointOnLegs(float metres) const {
    Point point;
    for (const Leg& leg : legs) {
        // The share is 0 on legs not yet reached and 1 on those passed. With legs of 100 m heading
        // 30 and 90, 150 m gives 30 and then halfway to 90, so 60. A leg's length must be above
        // zero.
        const float share = Smooth(metres / leg.length);
        point.heading = Lerp(point.heading, leg.heading, share);
        point.width = Lerp(point.width, leg.width, share);
        metres -= leg.length;
    }
    return point;
}

void RoadPlan::AddBranch(const Branch& branch, const std::vector<Point>& line,
                         const std::vector<Ref<TrackWaypoint>>& waypoints) const {
    const int first = RoundToInt(branch.from / kWaypointSpacingMetres);
    const int last = RoundToInt(branch.to / kWaypointSpacingMetres);
    // From 200 to 400 m means waypoints 20 to 40, with 21 to 39 as the branch's own; at least one
    // is needed in between.
    if (first < 0 || last - first < 2 || last >= std::ssize(waypoints)) {
        throw std::invalid_argument("a branch must lie along its road");
    }

    Node& fork = waypoints[first]->GetNode();
    for (int i = first + 1; i < last; ++i) {
        const float bulge = branch.bulge * Swell(static_cast<float>(i - first) / static_cast<float>(last - first));
        const Ref<TrackWaypoint> waypoint =
            AddWaypoint(fork, line[i].Aside(bulge) - fork.LocalPosition(), waypoints[i]->CameraAngleOffset);
        if (i == last - 1) {
            waypoint->JoinsTo = waypoints[last];
        }
    }
}

}  // namespace vt
