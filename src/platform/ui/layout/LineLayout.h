#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace vt {

/// Sets its members one after another. Along the line each gets the size of its Rect, or else what its content needs,
/// or else a share of what is left. Across the line, one with no size of its own is stretched.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

    /// Whether the game reads from the right, so that rows whose members make one phrase are turned round.
    static void SetRightToLeft(bool value) { rightToLeft = value; }

    std::optional<SizeWish> Wish(Dimension dimension) override;
    void Arrange(std::span<Rect* const> members, Dimension dimension) override;

protected:
    LineLayout(Dimension direction, Anchor align) : LayoutGroup(align), direction(direction) {}

private:
    VT_DESCRIBED;

    std::vector<SizeWish> WishesOf(std::span<Rect* const> members, Dimension dimension) const;
    float Gaps(size_t memberCount) const { return memberCount > 0 ? spacing * (memberCount - 1) : 0; }
    void ArrangeAlong(std::span<Rect* const> members);
    void ArrangeAcross(std::span<Rect* const> members, Dimension dimension);

    Dimension direction;
    float spacing = 0;
    bool equal = false;   ///< every member gets the same share of the line, as tabs do
    bool stretch = true;  ///< when off, members are only as broad as their content
    /// The members are the words of one phrase, such as a word and its number, and stand in reading order.
    bool phrase = false;

    static inline bool rightToLeft = false;
};

/// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(kHorizontal, Anchor::Left) {}
};

/// From top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(kVertical, Anchor::Top) {}
};

}  // namespace vt
