#pragma once

#include "platform/ui/Element.h"

namespace vt {

/// Runs the rows, columns, grids and size fitters whose inputs have changed, once a frame: all widths, then all
/// heights. Those under a disabled canvas wait until it is enabled.
class Layout {
public:
    /// Notes that the rectangle's size, or the room that it asks for, has changed.
    static void Invalidate(Rect& rect);

    /// Lays out the rectangle, what is below it and the layouts that it is a member of, even if they are hidden.
    static void RebuildNow(Rect& rect);
    /// Does now what would be done at the end of the frame.
    static void RebuildPending();

    /// What the rectangle asks of the layout above it.
    static SizeWish Measure(const Rect& rect, Dimension dimension);

    /// A canvas has come into view, so layouts that were put off may be due.
    static void ResumeHidden();

private:
    static void Rebuild(Rect& top);
};

}  // namespace vt
