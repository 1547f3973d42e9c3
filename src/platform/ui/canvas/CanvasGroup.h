#pragma once

#include "platform/ui/Element.h"

namespace vt {

/// Fades or locks everything at and below its node. Groups inside groups add to each other.
class CanvasGroup final : public Element {
public:
    float alpha = 1;
    bool interactable = true;  ///< when off, controls still stop touches but do not answer them
    bool blocksRays = true;    ///< when off, touches pass through to what lies behind

    /// Whether every enabled group at and above the node is interactable.
    static bool AllowsInteraction(const Node& node);
};

}  // namespace vt
