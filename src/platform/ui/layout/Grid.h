#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace vt {

/// Sets its members in cells of one size, row by row: as many to a row as fit, unless `columns` or `rows` says how
/// many there are. With `columns`, a cell width of 0 shares out the whole width, and a cell height of 0 makes squares.
/// With `centerRows`, a short last row stands in the middle of the rows above it, as a list of rewards does.
class Grid final : public LayoutGroup {
public:
    Grid() : LayoutGroup(Anchor::Top) {}

    Vec2 CellSize() const;
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }
    /// 0 leaves the number to the width.
    void SetColumns(int value) { Change(columns, value); }

    std::optional<SizeWish> Wish(Dimension dimension) override;
    void Arrange(std::span<Rect* const> members, Dimension dimension) override;

private:
    VT_DESCRIBED;

    /// The columns and the rows that this many members are set in.
    glm::ivec2 CountsFor(int memberCount) const;
    Vec2 SpanOf(glm::ivec2 counts, Vec2 cellSize) const;

    Vec2 cell;
    Vec2 spacing;
    int columns = 0;
    int rows = 0;
    bool centerRows = false;
};

}  // namespace vt
