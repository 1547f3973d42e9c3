/*
 * Switches each border collider on its own, so that TrafficControl can enable just the outer one
 * in an outer lane and neither in between.
 */
#include "race/traffic/TrafficCar.h"

#include "framework/utilities/CodeExtensions.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace vt {

VT_CLASS(TrafficCar, Component, body, LeftBorderCollider, RightBorderCollider);

void TrafficCar::SetColliders(bool left, bool right) const {
    SetActiveIfNeeded(LeftBorderCollider, left);
    SetActiveIfNeeded(RightBorderCollider, right);
}

}  // namespace vt
