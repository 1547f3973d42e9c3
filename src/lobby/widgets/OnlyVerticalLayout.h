#pragma once

#include "platform/ui/layout/LineLayout.h"

namespace vt {

/// A column that leaves its members' widths and horizontal places alone.
class OnlyVerticalLayout final : public LineLayout {
public:
    OnlyVerticalLayout() : LineLayout(kVertical, Anchor::Top) {}

    void Arrange(std::span<Rect* const> members, Dimension dimension) override;
};

}  // namespace vt
