#pragma once

#include "platform/ui/Element.h"

namespace vt {

/// Cuts the graphics below its node to its Rect, for the eye and for touches. What lies wholly outside is skipped.
class RectMask final : public Element {
public:
    Edges padding;
};

/// Cuts the graphics below its node to the shape of the graphic on it, and touches to its Rect.
/// It costs more draw calls than a RectMask does, and its edge is not smoothed.
class SpriteMask final : public Element {
public:
    bool showGraphic = true;
};

}  // namespace vt
