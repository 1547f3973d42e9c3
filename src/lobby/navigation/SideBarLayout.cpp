#include "lobby/navigation/SideBarLayout.h"

#include <algorithm>

#include "platform/core/reflect/Describe.h"
#include "platform/ui/layout/Layout.h"

namespace vt {
namespace {

/// A column that fits exactly must not lose its last button to rounding.
constexpr float kFitToleranceUnits = 0.01f;

int DivideRoundingUp(int count, int by) {
    return count / by + (count % by != 0 ? 1 : 0);
}

}  // namespace

VT_CLASS(SideBarLayout, LayoutGroup, spacing, fromRight, Clears, clearance, leastWidth);

std::optional<SizeWish> SideBarLayout::Wish(Dimension dimension) {
    const std::vector<Rect*> members = Members();
    const Columns columns = ColumnsFor(members);
    float length = 0;
    if (dimension == kHorizontal) {
        length = columns.count * ColumnWidth(members) + (columns.count - 1) * spacing.x;
    } else {
        for (int first = 0; first < std::ssize(members); first += columns.perColumn) {
            const int count = std::min<int>(columns.perColumn, std::ssize(members) - first);
            length = std::max(length, ColumnHeight(std::span(members).subspan(first, count)));
        }
    }
    length = members.empty() ? 0 : length + Padding().Total()[dimension];
    return SizeWish{.min = length, .preferred = length};
}

void SideBarLayout::Arrange(std::span<Rect* const> members, Dimension dimension) {
    const Columns columns = ColumnsFor(members);
    const float columnWidth = ColumnWidth(members);
    const float left = AlignedStart(kHorizontal, columns.count * columnWidth + (columns.count - 1) * spacing.x);

    float top = AlignedStart(kVertical, 0);
    for (int i = 0; i < std::ssize(members); ++i) {
        const int column = i / columns.perColumn;
        if (i % columns.perColumn == 0) {
            top = AlignedStart(kVertical, 0);
        }

        const SizeWish wish = Layout::Measure(*members[i], dimension);
        if (dimension == kHorizontal) {
            const int fromLeft = fromRight ? columns.count - 1 - column : column;
            const float columnLeft = left + fromLeft * (columnWidth + spacing.x);
            members[i]->Arrange(kHorizontal, columnLeft + (columnWidth - wish.preferred) / 2, wish.preferred);
        } else {
            members[i]->Arrange(kVertical, top, wish.preferred);
            top += wish.preferred + spacing.y;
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

SideBarLayout::Columns SideBarLayout::ColumnsFor(std::span<Rect* const> members) const {
    const int memberCount = std::max<int>(std::ssize(members), 1);
    const float room = Room(kVertical) + kFitToleranceUnits;
    for (int count = 1; count < memberCount; ++count) {
        const int perColumn = DivideRoundingUp(memberCount, count);
        bool fits = true;
        for (int first = 0; first < memberCount && fits; first += perColumn) {
            const int inColumn = std::min(perColumn, memberCount - first);
            fits = ColumnHeight(members.subspan(first, inColumn)) <= room;
        }
        if (fits) {
            return {.count = count, .perColumn = perColumn};
        }
    }
    return {.count = memberCount, .perColumn = 1};
}

float SideBarLayout::ColumnHeight(std::span<Rect* const> members) const {
    float height = members.empty() ? 0 : (std::ssize(members) - 1) * spacing.y;
    for (const Rect* member : members) {
        height += Layout::Measure(*member, kVertical).preferred;
    }
    return height;
}

float SideBarLayout::ColumnWidth(std::span<Rect* const> members) const {
    float width = 0;
    for (const Rect* member : members) {
        width = std::max(width, Layout::Measure(*member, kHorizontal).preferred);
    }
    return width;
}

void SideBarLayout::KeepMiddleClear() const {
    const Rect& bar = GetRect();
    const bool shown = IsEnabled() && GetNode().IsActiveInTree();
    const float width = std::max(shown ? bar.Width() : 0, leastWidth);
    for (const Ref<Rect>& widget : Clears) {
        if (!widget) {
            continue;
        }
        // The bar's offsets run from the edge of the page that it stands on.
        if (fromRight) {
            const float edge = bar.MaxOffset().x - width - clearance;
            widget->SetMaxOffset({edge, widget->MaxOffset().y});
        } else {
            const float edge = bar.MinOffset().x + width + clearance;
            widget->SetMinOffset({edge, widget->MinOffset().y});
        }
    }
}

}  // namespace vt
