#pragma once

#include "platform/ui/Element.h"

namespace vt {

/// Bounces a badge. It goes by the game time, so all badges bounce together.
class BadgeMovement final : public Element {
private:
    void OnWake() override { StartPosition = GetRect().AnchoredPosition(); }
    void OnFrame() override;

    Vec2 StartPosition;
};

}  // namespace vt
