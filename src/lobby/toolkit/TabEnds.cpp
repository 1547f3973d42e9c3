/*
 * Chooses a tab's backgrounds and arrows from its place in the strip. A lone tab is both first and
 * last, so it shows left and right parts, no middle and no arrows.
 */
#include "lobby/toolkit/TabEnds.h"

#include "framework/utilities/CodeExtensions.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

void TabEnds::Show(bool isFirst, bool isLast) const {
    const bool isMiddle = !isFirst && !isLast;
    SetActiveIfNeeded(left, isFirst);
    SetActiveIfNeeded(leftSelected, isFirst);
    SetActiveIfNeeded(middle, isMiddle);
    SetActiveIfNeeded(middleSelected, isMiddle);
    SetActiveIfNeeded(right, isLast);
    SetActiveIfNeeded(rightSelected, isLast);
    SetActiveIfNeeded(arrowLeft, !isFirst);
    SetActiveIfNeeded(arrowRight, !isLast);
}

}  // namespace vt
