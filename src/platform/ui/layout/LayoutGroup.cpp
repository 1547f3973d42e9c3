/*
 * Selects the children that a group places, and turns its padding and alignment into the lengths
 * and offsets that the derived groups use when arranging one dimension.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/layout/LayoutItem.h"

namespace vt {

VT_CLASS(LayoutGroup, Element, padding, align);

std::vector<Rect*> LayoutGroup::Members() const {
    std::vector<Rect*> members;
    for (const Node* child : GetNode().Children()) {
        Rect* rect = child->IsActive() ? child->Peek<Rect>() : nullptr;
        if (rect != nullptr && !LayoutItem::IsIgnored(*child)) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::Room(Dimension dimension) const {
    return std::max(0.f, (GetRect().Size() - padding.Total())[dimension]);
}

float LayoutGroup::AlignedStart(Dimension dimension, float length) const {
    const Vec2 point = SharesOf(align).Center();
    // Vertical shares count from the bottom but offsets from the top, hence the flip. With 100 of
    // room, a length of 40 and a share of 0.5, the start is 30 past the padding.
    const float share = dimension == kHorizontal ? point.x : 1 - point.y;
    return padding.LeftTop()[dimension] + std::max(0.f, Room(dimension) - length) * share;
}

}  // namespace vt
