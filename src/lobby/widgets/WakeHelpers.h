#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vt {

/// Activates nodes that content keeps switched off, in order.
class EnableOnWake final : public Component {
public:
    std::vector<Ref<Node>> ToEnable;

private:
    void OnWake() override;
};

/// Enables the mask on its node, if there is one.
class EnableRectMask final : public Component {
private:
    void OnWake() override;
};

/// Marks a node, and does nothing.
class FlickerEffect final : public Component {};

}  // namespace vt
