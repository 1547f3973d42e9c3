#pragma once

#include "platform/ui/Element.h"

namespace vt {

class Canvas;
class ScrollArea;

/// Bends a vertical list into a wheel: its row moves aside and back, and shrinks, towards the screen's top and bottom.
class ScreenSpaceListOffsetEffect final : public Element {
public:
    float staticOffset = 0;
    float offset = 100;     ///< sideways, at the edges of the screen
    float angleOffset = 0;  ///< radians
    float curveScale = 1;   ///< half turns of the wheel in the height of the screen
    bool rightAligned = true;
    float zModifier = 1.5f;
    float scale = 0.1f;  ///< the share of its size that the row loses at the edges

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<ScrollArea> scroll;
    Ref<Canvas> canvas;
};

}  // namespace vt
