#pragma once

#include "platform/scene/Ref.h"

namespace vt {

class Image;

/// The parts of a tab in a strip that depend on where it stands: its backgrounds, plain and selected, and its arrows.
struct TabEnds {
    const Ref<Image>& left;
    const Ref<Image>& middle;
    const Ref<Image>& right;
    const Ref<Image>& leftSelected;
    const Ref<Image>& middleSelected;
    const Ref<Image>& rightSelected;
    const Ref<Image>& arrowLeft;
    const Ref<Image>& arrowRight;

    /// Rounded ends only at the strip's ends, and arrows only towards the neighbours.
    void Show(bool isFirst, bool isLast) const;
};

}  // namespace vt
