/*
 * Overrides parts of what a node asks of the layout above it, and reports each change to the
 * parent as well as to the node itself.
 */
#include "platform/ui/layout/LayoutItem.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/layout/Layout.h"

namespace vt {

VT_CLASS(LayoutItem, Element, flex, minWidth, minHeight, preferredWidth, preferredHeight, ignore);

bool LayoutItem::IsIgnored(const Node& node) {
    const LayoutItem* item = PeekEnabled<LayoutItem>(node);
    return item != nullptr && item->ignore;
}

SizeWish LayoutItem::Amend(SizeWish wish, Dimension dimension) const {
    if (const std::optional<float> preferred = dimension == kHorizontal ? preferredWidth : preferredHeight) {
        // This replaces the whole wish, so the content's own minimum and flex are dropped, and the
        // node no longer stretches across a line.
        wish = {.preferred = *preferred, .stretches = false};
    }
    wish.min = (dimension == kHorizontal ? minWidth : minHeight).value_or(wish.min);
    // A minimum of 80 over a preferred 50 gives 80. LineLayout counts on preferred never being
    // below the minimum when it shrinks members.
    wish.preferred = std::max(wish.preferred, wish.min);
    wish.flex = flex.value_or(wish.flex);
    return wish;
}

void LayoutItem::OnFieldsChanged() {
    InvalidateLayout();
    // An ignored node no longer leads to the group that must close its gap.
    if (Rect* parent = GetRect().Parent()) {
        Layout::Invalidate(*parent);
    }
}

}  // namespace vt
