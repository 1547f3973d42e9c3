/*
 * Maps an Anchor to the part of a rectangle that it covers: lines and the whole are listed, points
 * are calculated.
 */
#include "platform/ui/Anchor.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, TopEdge, BottomEdge,
        LeftEdge, RightEdge, Fill);

Box2 SharesOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopEdge:
            return {{0, 1}, {1, 1}};
        case Anchor::BottomEdge:
            return {{0, 0}, {1, 0}};
        case Anchor::LeftEdge:
            return {{0, 0}, {0, 1}};
        case Anchor::RightEdge:
            return {{1, 0}, {1, 1}};
        case Anchor::Fill:
            return {{0, 0}, {1, 1}};
        default:
            // The nine points are declared in reading order, three to a row.
            const auto [row, column] = std::div(static_cast<int>(anchor), 3);
            // Rows count downwards but y runs upwards, hence 2 - row. Right is 5, so row 1 and
            // column 2 give (1, 0.5).
            const Vec2 point = Vec2(column, 2 - row) / 2.f;
            return {point, point};
    }
}

}  // namespace vt
