#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace vt {

/// Scores one point for the player when anything but the ground first touches it.
class BowlingPin final : public Component, public ContactListener {
private:
    void OnCollisionBegin(const Collision& collision) override;

    bool active = true;
};

}  // namespace vt
