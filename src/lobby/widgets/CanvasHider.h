#pragma once

#include "platform/ui/canvas/Canvas.h"

namespace vt {

/// Switches the nested canvas on its node off while that is off the screen, as a page that was swiped away is.
class CanvasHider final : public Component {
public:
    using Requires = Canvas;

private:
    void OnEnable() override { own = GetNode().Get<Canvas>(); }
    void OnFrame() override;

    Ref<Canvas> own;
};

}  // namespace vt
