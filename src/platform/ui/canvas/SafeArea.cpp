/*
 * Insets the Rect by the unsafe edges of the nearest canvas, and leaves it alone where there is
 * none.
 */
#include "platform/ui/canvas/SafeArea.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/canvas/Canvas.h"

namespace vt {

VT_CLASS(SafeArea, Element);

void SafeArea::Fit() {
    if (const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>()) {
        const Edges unsafe = canvas->UnsafeEdges();
        // Right and top are negated to move inwards: 40 covered units at the top give -40.
        GetRect().SetOffsets(unsafe.LeftBottom(), -unsafe.RightTop());
    }
}

}  // namespace vt
