#pragma once

#include "platform/scene/Component.h"

namespace vt {

class LayoutItem;
class Rect;

/// Keeps a member of a layout at least as tall as another element. It measures each time that it is enabled.
class UIBindSizeDeltaToLEMinHeight : public Component {
public:
    Ref<Rect> source;
    Ref<LayoutItem> destination;
    float difference = 0;

private:
    void OnEnable() override { Apply(); }
    void OnStart() override { Apply(); }

    void Apply() const;
};

}  // namespace vt
