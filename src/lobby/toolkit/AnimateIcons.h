#pragma once

#include "platform/scene/Component.h"

namespace vt {

class RawImage;

/// Scrolls a repeating texture, such as a pattern of icons behind a page.
class AnimateIcons : public Component {
public:
    Ref<RawImage> Icon;
    Vec2 Speed;  ///< texture widths a second

private:
    void OnFrame() override;
};

}  // namespace vt
