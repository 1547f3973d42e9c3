#pragma once

#include "platform/ui/layout/LayoutElement.h"

namespace vt {

/// Makes its Rect as large as the text, picture or layout on the same node wants to be. It grows about its pivot.
class SizeFitter final : public LayoutElement {
public:
    enum class Fit { Width, Height, Both };

    bool Fits(Dimension dimension) const { return fit != (dimension == kHorizontal ? Fit::Height : Fit::Width); }

private:
    VT_DESCRIBED;

    Fit fit = Fit::Height;
};

}  // namespace vt
