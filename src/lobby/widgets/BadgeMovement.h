#pragma once

#include <optional>

#include "platform/core/math/Curve.h"
#include "platform/ui/Element.h"

namespace vt {

/// Bounces a badge. It goes by the game time, so all badges bounce together.
class BadgeMovement final : public Element {
private:
    void OnWake() override;
    void OnFrame() override;

    Vec2 StartPosition;
    Curve bounce;                      ///< read once: a lobby has a badge on nearly every button
    std::optional<float> shownHeight;  ///< between bounces the badge rests, and is not placed again
};

}  // namespace vt
