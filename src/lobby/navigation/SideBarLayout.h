#pragma once

#include <span>
#include <vector>

#include "platform/ui/layout/LayoutGroup.h"

namespace vt {

/// Stands a side bar's buttons in columns, from the page's edge inwards. The bar takes as few columns as let every
/// button keep its size, and they share the buttons evenly, top down, in the order of the bar's children. With a
/// SizeFitter for its width, the bar is as wide as its columns, and the widgets in the middle of the page give way.
class SideBarLayout final : public LayoutGroup {
public:
    SideBarLayout() : LayoutGroup(Anchor::Top) {}

    std::optional<SizeWish> Wish(Dimension dimension) override;
    void Arrange(std::span<Rect* const> members, Dimension dimension) override;

protected:
    void OnResized() override { KeepMiddleClear(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    VT_DESCRIBED;

    struct Columns {
        int count = 1;
        int perColumn = 0;
    };

    /// The fewest columns whose members all fit the bar's height; one for each member when even that is too many.
    Columns ColumnsFor(std::span<const float> heights) const;
    /// The heights in the column that starts with member `first`.
    static std::span<const float> ColumnOf(std::span<const float> heights, int first, Columns columns);
    float ColumnHeight(std::span<const float> heights) const;
    /// Moves the near side of every widget in `Clears` to `clearance` beyond the bar, or beyond the width of one
    /// column while the bar is hidden or narrower, so that the middle stays centred until a bar needs two.
    void KeepMiddleClear() const;

    Vec2 spacing;            ///< across, between columns, and down, between the buttons of a column
    bool fromRight = false;  ///< the first column is at the right: a bar on the right of the page
    /// Across the page, with this bar's parent as theirs.
    std::vector<Ref<Rect>> Clears;
    float clearance = 0;   ///< between the bar and those widgets
    float leastWidth = 0;  ///< of one column, which the widgets keep clear of even while the bar is hidden
};

}  // namespace vt
