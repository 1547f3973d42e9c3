#pragma once

#include "platform/render/scene/Camera.h"

namespace vt {

/// Has the toasts drawn in front of the camera on its node.
class MainUICamera final : public Component {
public:
    using Requires = Camera;

private:
    void OnEnable() override;
};

}  // namespace vt
