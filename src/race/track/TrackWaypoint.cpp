/*
 * Looks for a waypoint's fork from its parent node upwards, so the answer is never the waypoint
 * itself.
 */
#include "race/track/TrackWaypoint.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(TrackWaypoint, Component, InvalidStartingPoint, CameraDistanceOffset, CameraAngleOffset, JoinsTo, Width);

Ref<TrackWaypoint> TrackWaypoint::Fork() const {
    const Ref<Node> parent = GetNode().Parent();
    return parent ? parent->GetInParents<TrackWaypoint>() : nullptr;
}

}  // namespace vt
