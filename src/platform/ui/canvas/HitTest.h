#pragma once

#include <vector>

#include "platform/ui/graphics/Graphic.h"

namespace vt {

/// Every ray target under a screen point, topmost first. Transparent ones count; those under a disabled canvas, in a
/// group that lets rays through, or outside a mask do not.
std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint);

/// Every ray target that GraphicsAt picks from, wherever it lies, topmost first: for asking about many points of a
/// screen that stays as it is without looking it over for each.
std::vector<Ref<Graphic>> RayTargets();
/// Whether one of those takes a ray at a screen point: it covers the point, and no mask above it hides it there.
bool TakesRayAt(const Graphic& target, Vec2 screenPoint);

/// Every graphic that is on the screen and not wholly faded or masked, topmost first.
std::vector<Ref<Graphic>> VisibleGraphics();

}  // namespace vt
