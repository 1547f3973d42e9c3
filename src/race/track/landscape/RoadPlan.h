#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace vt {

class Track;
class TrackWaypoint;

/// Makes a track's waypoints from a short description of its road. They are evenly spaced, so that a path's parameter
/// keeps pace with the distance. Units are metres and degrees.
class RoadPlan final : public Component {
public:
    using Requires = Track;

    /// Content writes `[120, -35]`: 120 metres over which the road eases round to 35 degrees left of +z.
    struct Leg {
        float length = 0;
        float heading = 0;
        float width = 1;  ///< at the leg's end, as a factor on the landscape's road
    };

    /// A second road that leaves between two distances along this one, and bows out to the right by `bulge`.
    struct Branch {
        float from = 0;
        float to = 0;
        float bulge = 0;
    };

    std::vector<Leg> legs;
    Vec3 start;
    std::optional<Vec3> end;  ///< the road is bent a little to arrive just here, as a loop or a segment must
    float hills = 0;          ///< the height of the crests that it rolls over
    std::vector<Branch> branches;

    OptionalRef<RoadPlan> follows;  ///< gives the line, in place of the fields above but for the branches
    bool mirrored = false;          ///< left and right change places
    float weave = 0;                ///< swings from side to side by this much, as a line of coins does
    bool leavesOutEnd = false;      ///< for a line that leads to another's first point, or to its own

    float cameraFollow = 0.8f;  ///< the share of the road's heading that the camera takes
    float cameraBack = 0;       ///< how much further off than usual it keeps

    void OnLoaded() override;

private:
    struct Point {
        Vec3 position;
        float heading = 0;
        float width = 1;

        Vec3 Aside(float metres) const;
    };

    std::vector<Point> Trace() const;
    std::vector<Point> TraceLegs() const;
    Point PointOnLegs(float metres) const;
    void AddBranch(const Branch& branch, const std::vector<Point>& line,
                   const std::vector<Ref<TrackWaypoint>>& waypoints) const;
};

}  // namespace vt
