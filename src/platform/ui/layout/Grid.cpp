/*
 * Places members in equal cells, row by row. CountsFor settles the columns and rows, CellSize the
 * cell, and SpanOf the size of the whole block, which Wish reports and Arrange aligns. Where the
 * columns or the cell width follow from the room, the height does too, so the horizontal pass must
 * come before the vertical one.
 */
#include "platform/ui/layout/Grid.h"

#include <algorithm>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

/// A row that fits exactly must not lose its last cell to rounding.
constexpr float kFitToleranceUnits = 0.01f;

// 7 by 3 gives 3. `by` must not be 0.
int DivideRoundingUp(int count, int by) {
    return count / by + (count % by != 0 ? 1 : 0);
}

}  // namespace

VT_CLASS(Grid, LayoutGroup, cell, spacing, columns, rows, centerRows);

Vec2 Grid::CellSize() const {
    // A room of 320 with 3 columns and a spacing of 10 gives 330 / 3 - 10 = 100. The spacing is
    // added first because there is one gap fewer than there are columns.
    const float width = cell.x > 0 ? cell.x : (Room(kHorizontal) + spacing.x) / std::max(columns, 1) - spacing.x;
    return {width, cell.y > 0 ? cell.y : width};
}

std::optional<SizeWish> Grid::Wish(Dimension dimension) {
    // Such a grid adapts to its width, so it asks for one cell at least and a share of what is
    // left.
    const bool takesAnyWidth = cell.x <= 0 || (columns <= 0 && rows <= 0);
    if (dimension == kHorizontal && takesAnyWidth) {
        const float least = cell.x + Padding().Total().x;
        return SizeWish{.min = least, .preferred = least, .flex = 1};
    }

    const float length = (SpanOf(CountsFor(std::ssize(Members())), CellSize()) + Padding().Total())[dimension];
    return SizeWish{.min = length, .preferred = length};
}

void Grid::Arrange(std::span<Rect* const> members, Dimension dimension) {
    const glm::ivec2 counts = CountsFor(std::ssize(members));
    const Vec2 cellSize = CellSize();
    const float start = AlignedStart(dimension, SpanOf(counts, cellSize)[dimension]);

    const float step = (cellSize + spacing)[dimension];
    for (int i = 0; i < std::ssize(members); ++i) {
        const int place = dimension == kHorizontal ? i % counts.x : i / counts.x;
        float indent = 0;
        if (dimension == kHorizontal && centerRows) {
            const int rowStart = i - place;
            // With 5 members in 3 columns, the last row starts at 3 and holds 2, so it is indented
            // by half a step. Full rows get 0.
            const int inRow = std::min<int>(counts.x, std::ssize(members) - rowStart);
            indent = (counts.x - inRow) * step / 2;
        }
        members[i]->Arrange(dimension, start + indent + place * step, cellSize[dimension]);
    }
}

glm::ivec2 Grid::CountsFor(int memberCount) const {
    int across = columns;
    if (across <= 0 && rows > 0) {
        // `rows` counts only without `columns`, and is an upper limit: 5 members in 4 rows go 2
        // across and fill 3.
        across = DivideRoundingUp(memberCount, rows);
    } else if (across <= 0) {
        across = FloorToInt((Room(kHorizontal) + spacing.x + kFitToleranceUnits) / (CellSize().x + spacing.x));
        // A single row is only as wide as its cells, so that it can be centred.
        across = std::min(across, memberCount);
    }

    // At least one column, even with no members or too little room, because Arrange divides by it.
    across = std::max(across, 1);
    return {across, DivideRoundingUp(memberCount, across)};
}

Vec2 Grid::SpanOf(glm::ivec2 counts, Vec2 cellSize) const {
    // No rows would give minus one spacing, hence the floor of 0.
    return glm::max(Vec2(counts) * (cellSize + spacing) - spacing, 0.f);
}

}  // namespace vt
