#pragma once

#include "platform/ui/layout/LayoutElement.h"

namespace vt {

/// Changes what its node asks of the row, column or grid above it, or of its own SizeFitter.
class LayoutItem final : public LayoutElement {
public:
    /// Whether the node's parent leaves it to its own anchors.
    static bool IsIgnored(const Node& node);

    void SetIgnored(bool value) { Change(ignore, value); }

    void SetMinWidth(std::optional<float> value) { Change(minWidth, value); }
    void SetMinHeight(std::optional<float> value) { Change(minHeight, value); }
    /// Unlike the size of a Rect, a preferred length gives way when room is short.
    void SetPreferredWidth(std::optional<float> value) { Change(preferredWidth, value); }
    void SetPreferredHeight(std::optional<float> value) { Change(preferredHeight, value); }

    SizeWish Amend(SizeWish wish, Dimension dimension) const;

    void OnFieldsChanged() override;

private:
    VT_DESCRIBED;

    /// The node's weight when spare room is shared out. Flexible members are also the first to shrink.
    std::optional<float> flex;
    std::optional<float> minWidth;
    std::optional<float> minHeight;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    bool ignore = false;
};

}  // namespace vt
