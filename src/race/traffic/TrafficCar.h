#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Body;
class Collider;

/// One model of the traffic. Its borders keep the steering assist out of the gap between an outer lane and the wall.
class TrafficCar final : public Component {
public:
    Ref<Body> body;  ///< kinematic
    OptionalRef<Collider> LeftBorderCollider;
    OptionalRef<Collider> RightBorderCollider;
    bool Visible = false;  ///< in this frame

    void SetColliders(bool left, bool right) const;
};

}  // namespace vt
