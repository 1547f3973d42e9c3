#pragma once

#include "platform/core/math/Box2.h"

namespace vt {

/// The two directions of the interface. Each is also an index into a Vec2.
enum Dimension { kHorizontal, kVertical };

/// Where something is held in a rectangle: at one of nine points, all along a line, or over the whole of it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Fill
};

/// In shares of the rectangle, from (0, 0) at its bottom left to (1, 1).
Box2 SharesOf(Anchor anchor);

}  // namespace vt
