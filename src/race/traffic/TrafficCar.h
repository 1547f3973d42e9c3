#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Collider;

/// One model of the traffic. Its borders close the gap between an outer lane and the wall, where a car would wedge.
class TrafficCar final : public Component {
public:
    OptionalRef<Collider> LeftBorderCollider;
    OptionalRef<Collider> RightBorderCollider;
    bool Visible = false;  ///< in this frame

    void SetColliders(bool left, bool right) const;
};

}  // namespace vt
