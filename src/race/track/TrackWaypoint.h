#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Track;

/// A point that a track's road runs through. The waypoints below another one form a branch that forks there.
class TrackWaypoint final : public Component {
public:
    bool InvalidStartingPoint = false;   ///< no race starts or ends near it
    float CameraDistanceOffset = 0;      ///< metres by which the camera moves in here
    float CameraAngleOffset = 0;         ///< the camera's heading here
    OptionalRef<TrackWaypoint> JoinsTo;  ///< on a branch's last waypoint: where it meets the main path again
    float Width = 1;                     ///< of the road that is built here, as a factor
    Ref<Track> track;

    /// The waypoint at which this one's branch leaves; none on the main path.
    Ref<TrackWaypoint> Fork() const;
    bool IsSplit() const { return static_cast<bool>(Fork()); }
};

}  // namespace vt
