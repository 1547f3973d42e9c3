/*
 * Splits the buttons into equal runs, one per column, and uses the same split for measuring and
 * for placing. Wish and Arrange both work it out afresh from the buttons' preferred heights, so
 * they agree as long as the bar's height does not change in between. Apart from that, whenever the
 * bar is resized, shown or hidden, the widgets beside it are moved to suit its width.
 */
#include "lobby/navigation/SideBarLayout.h"

#include <algorithm>
#include <numeric>

#include "platform/core/reflect/Describe.h"
#include "platform/ui/layout/Layout.h"

namespace vt {
namespace {

/// A column that fits exactly must not lose its last button to rounding.
constexpr float kFitToleranceUnits = 0.01f;

// Seven buttons in two columns give 7 / 2 = 3 and a remainder, so 4 per column: one of four, one
// of three.
int DivideRoundingUp(int count, int by) {
    return count / by + (count % by != 0 ? 1 : 0);
}

std::vector<float> Lengths(std::span<Rect* const> members, Dimension dimension) {
    std::vector<float> lengths;
    for (const Rect* member : members) {
        lengths.push_back(Layout::Measure(*member, dimension).preferred);
    }
    return lengths;
}

}  // namespace

VT_CLASS(SideBarLayout, LayoutGroup, spacing, fromRight, Clears, clearance, leastWidth);

std::optional<SizeWish> SideBarLayout::Wish(Dimension dimension) {
    const std::vector<Rect*> members = Members();
    if (members.empty()) {
        return SizeWish();
    }

    // Heights are needed even for the width, because they decide how many columns there are.
    const std::vector<float> heights = Lengths(members, kVertical);
    const Columns columns = ColumnsFor(heights);
    float length = 0;
    if (dimension == kHorizontal) {
        length = columns.count * std::ranges::max(Lengths(members, kHorizontal)) + (columns.count - 1) * spacing.x;
    } else {
        // The bar wishes for its tallest column; the last one may hold fewer buttons.
        for (int first = 0; first < std::ssize(heights); first += columns.perColumn) {
            length = std::max(length, ColumnHeight(ColumnOf(heights, first, columns)));
        }
    }
    length += Padding().Total()[dimension];
    // The minimum equals the preferred size, so the wish leaves no slack to shrink into.
    return SizeWish{.min = length, .preferred = length};
}

void SideBarLayout::Arrange(std::span<Rect* const> members, Dimension dimension) {
    if (members.empty()) {
        return;
    }

    const std::vector<float> heights = Lengths(members, kVertical);
    const std::vector<float> widths = Lengths(members, kHorizontal);
    const Columns columns = ColumnsFor(heights);
    const float columnWidth = std::ranges::max(widths);
    const float left = AlignedStart(kHorizontal, columns.count * columnWidth + (columns.count - 1) * spacing.x);

    float top = 0;
    for (int i = 0; i < std::ssize(members); ++i) {
        const int column = i / columns.perColumn;
        if (i % columns.perColumn == 0) {
            // Each column is aligned by its own height, and top starts again at its first button.
            top = AlignedStart(kVertical, ColumnHeight(ColumnOf(heights, i, columns)));
        }

        if (dimension == kHorizontal) {
            // With three columns from the right, column 0 stands at place 2 from the left and
            // column 2 at place 0.
            const int fromLeft = fromRight ? columns.count - 1 - column : column;
            const float columnLeft = left + fromLeft * (columnWidth + spacing.x);
            members[i]->Arrange(kHorizontal, columnLeft + (columnWidth - widths[i]) / 2, widths[i]);
        } else {
            members[i]->Arrange(kVertical, top, heights[i]);
            top += heights[i] + spacing.y;
        }
    }
}

void SideBarLayout::OnEnable() {
    LayoutGroup::OnEnable();
    KeepMiddleClear();
}

void SideBarLayout::OnDisable() {
    LayoutGroup::OnDisable();
    KeepMiddleClear();
}

SideBarLayout::Columns SideBarLayout::ColumnsFor(std::span<const float> heights) const {
    const int memberCount = std::ssize(heights);
    const float room = Room(kVertical) + kFitToleranceUnits;
    // Tries one column, then two, and so on, and returns the first split in which every column
    // fits. Five buttons in three columns hold 2, 2 and 1. A count that gives the same perColumn
    // as the one before fails in the same way, so a returned split has no empty column.
    for (int count = 1; count < memberCount; ++count) {
        const Columns columns{.count = count, .perColumn = DivideRoundingUp(memberCount, count)};
        bool fits = true;
        for (int first = 0; first < memberCount && fits; first += columns.perColumn) {
            fits = ColumnHeight(ColumnOf(heights, first, columns)) <= room;
        }
        if (fits) {
            return columns;
        }
    }
    // Reached when no split fits, and also for a single button or none. The count is at least 1,
    // and perColumn is 1 so that callers can divide by it and step through the heights.
    return {.count = std::max(memberCount, 1), .perColumn = 1};
}

std::span<const float> SideBarLayout::ColumnOf(std::span<const float> heights, int first, Columns columns) {
    // The last column may be short, so the length is cut to what remains: with five heights, 2 per
    // column and first at 4, it is 1.
    return heights.subspan(first, std::min<size_t>(columns.perColumn, heights.size() - first));
}

float SideBarLayout::ColumnHeight(std::span<const float> heights) const {
    const float gaps = heights.empty() ? 0 : (std::ssize(heights) - 1) * spacing.y;
    return std::accumulate(heights.begin(), heights.end(), gaps);
}

void SideBarLayout::KeepMiddleClear() const {
    const Rect& bar = GetRect();
    const bool shown = IsEnabled() && GetNode().IsActiveInTree();
    // A hidden bar counts as 0 wide, which leaves leastWidth to hold the widgets back.
    const float width = std::max(shown ? bar.Width() : 0, leastWidth);
    for (const Ref<Rect>& widget : Clears) {
        if (!widget) {
            continue;
        }
        // The bar's offsets run from the edge of the page that it stands on.
        if (fromRight) {
            // With the bar's right offset at -10, a width of 100 and a clearance of 20, the widget
            // ends at -130. On the left the same sum runs the other way, from 10 to 130.
            const float edge = bar.MaxOffset().x - width - clearance;
            widget->SetMaxOffset({edge, widget->MaxOffset().y});
        } else {
            const float edge = bar.MinOffset().x + width + clearance;
            widget->SetMinOffset({edge, widget->MinOffset().y});
        }
    }
}

}  // namespace vt
