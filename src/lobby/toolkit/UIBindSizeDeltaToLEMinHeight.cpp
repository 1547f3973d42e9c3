/*
 * Writes one element's height plus a fixed difference into a layout item's minimum: 120 with a
 * difference of -20 gives 100.
 */
#include "lobby/toolkit/UIBindSizeDeltaToLEMinHeight.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/Rect.h"
#include "platform/ui/layout/LayoutItem.h"

namespace vt {

VT_CLASS(UIBindSizeDeltaToLEMinHeight, Component, source, destination, difference);

void UIBindSizeDeltaToLEMinHeight::Apply() const {
    destination->SetMinHeight(source->Height() + difference);
}

}  // namespace vt
