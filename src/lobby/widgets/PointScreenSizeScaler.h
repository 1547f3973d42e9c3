#pragma once

#include "platform/ui/canvas/Canvas.h"

namespace vt {

/// Makes a unit of the canvas on its node one of the phone's points, once the native side has told their number.
class PointScreenSizeScaler final : public Component {
public:
    using Requires = Canvas;

private:
    void OnFrame() override;
};

}  // namespace vt
