#pragma once

#include <vector>

#include "platform/ui/graphics/Graphic.h"

namespace vt {

/// Every ray target under a screen point, topmost first. Transparent ones count; those under a disabled canvas, in a
/// group that lets rays through, or outside a mask do not.
std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint);

/// Every graphic that is on the screen and not wholly faded or masked, topmost first.
std::vector<Ref<Graphic>> VisibleGraphics();

}  // namespace vt
