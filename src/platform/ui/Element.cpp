/*
 * Looks up the node's Rect on first use and keeps it, then reports layout changes through it.
 */
#include "platform/ui/Element.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/layout/Layout.h"

namespace vt {

VT_CLASS(Element, Component);

Rect& Element::GetRect() const {
    if (!rect) {
        rect = GetNode().Get<Rect>();
    }
    return *rect;
}

void Element::InvalidateLayout() const {
    Layout::Invalidate(GetRect());
}

}  // namespace vt
