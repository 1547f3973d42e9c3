/*
 * Measures and places members along one line, for rows and columns alike. Wish adds up what the
 * members ask for and reports it to the layout above, while Arrange hands out the room that was
 * actually granted. Both start from WishesOf, so that measuring and placing agree on what each
 * member wants. Along the line, ShareOut first fits the preferred lengths to the room, and then
 * the members are set down one by one; across it, each member is sized alone.
 */
#include "platform/ui/layout/LineLayout.h"

#include <numeric>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/layout/Layout.h"

namespace vt {
namespace {

float Sum(std::span<const SizeWish> wishes, float SizeWish::* part) {
    return std::transform_reduce(wishes.begin(), wishes.end(), 0.f, std::plus(), std::mem_fn(part));
}

float Largest(std::span<const SizeWish> wishes, float SizeWish::* part) {
    return wishes.empty() ? 0 : std::ranges::max(wishes, {}, part).*part;
}

/// Takes up to `excess` from the flexible members or from the others, each by how far it is above its minimum.
/// Gives what could not be taken.
float Shrink(std::span<SizeWish> wishes, float excess, bool flexible) {
    // Members of the other kind count as having no slack, so the loop below leaves them as they
    // are.
    const auto slackOf = [&](const SizeWish& wish) {
        return (wish.flex > 0) == flexible ? wish.preferred - wish.min : 0;
    };
    const float slack = std::transform_reduce(wishes.begin(), wishes.end(), 0.f, std::plus(), slackOf);
    // Slacks of 60 and 20 with an excess of 40 give a share of 0.5, so the members lose 30 and 10
    // and nothing is left over.
    const float share = InverseLerp(0, slack, excess);
    for (SizeWish& wish : wishes) {
        wish.preferred -= slackOf(wish) * share;
    }
    return excess - slack * share;
}

/// Changes the preferred lengths so that they add up to `room`, as far as the wishes allow.
void ShareOut(std::span<SizeWish> wishes, float room) {
    const float spare = room - Sum(wishes, &SizeWish::preferred);
    const float totalFlex = Sum(wishes, &SizeWish::flex);
    if (spare < 0) {
        // The inflexible members lose only what the flexible ones could not give up. If both reach
        // their minimums, the line stays longer than the room.
        const float stillOver = Shrink(wishes, -spare, true);
        Shrink(wishes, stillOver, false);
    } else if (totalFlex > 0) {
        for (SizeWish& wish : wishes) {
            // A spare 90 between weights 1 and 2 is split into 30 and 60. Without any flex the
            // spare room stays empty, and the alignment decides where it lies.
            wish.preferred += spare * wish.flex / totalFlex;
        }
    }
}

}  // namespace

VT_CLASS(LineLayout, LayoutGroup, spacing, equal, stretch, phrase);
VT_CLASS(Row, LineLayout);
VT_CLASS(Column, LineLayout);

std::optional<SizeWish> LineLayout::Wish(Dimension dimension) {
    const std::vector<SizeWish> wishes = WishesOf(Members(), dimension);
    const bool isAlong = dimension == direction;
    // Padding counts in both dimensions, gaps only along the line: three members with a spacing of
    // 10 add 20.
    const float frame = Padding().Total()[dimension] + (isAlong ? Gaps(wishes.size()) : 0);
    const auto combine = isAlong ? Sum : Largest;
    // Lengths add up along the line, while across it the largest member decides. Flex is passed on
    // as the largest weight, not the sum, so a nested line gains no weight by having more flexible
    // members.
    return SizeWish{.min = frame + combine(wishes, &SizeWish::min),
                    .preferred = frame + combine(wishes, &SizeWish::preferred),
                    .flex = isAlong ? Largest(wishes, &SizeWish::flex) : 0};
}

void LineLayout::Arrange(std::span<Rect* const> members, Dimension dimension) {
    if (dimension == direction) {
        ArrangeAlong(members);
    } else {
        ArrangeAcross(members, dimension);
    }
}

std::vector<SizeWish> LineLayout::WishesOf(std::span<Rect* const> members, Dimension dimension) const {
    std::vector<SizeWish> wishes;
    for (const Rect* member : members) {
        wishes.push_back(Layout::Measure(*member, dimension));
    }
    if (equal && dimension == direction) {
        // Preferred widths of 40, 60 and 50 all become 60. With the same minimum and weight too,
        // the members stay equal whether ShareOut grows or shrinks them.
        std::ranges::fill(wishes, SizeWish{.preferred = Largest(wishes, &SizeWish::preferred), .flex = 1});
    }
    return wishes;
}

void LineLayout::ArrangeAlong(std::span<Rect* const> members) {
    std::vector<SizeWish> wishes = WishesOf(members, direction);
    ShareOut(wishes, Room(direction) - Gaps(members.size()));

    const bool fromTheRight = phrase && rightToLeft && direction == kHorizontal;
    // Taken after sharing out: when flexible members have filled the room, nothing is left to
    // align.
    float start = AlignedStart(direction, Sum(wishes, &SizeWish::preferred) + Gaps(members.size()));
    for (size_t placed = 0; placed < members.size(); ++placed) {
        // Going through the members backwards puts the first one at the right end. Wishes are
        // looked up by the same index, so each member keeps its own length.
        const size_t i = fromTheRight ? members.size() - 1 - placed : placed;
        members[i]->Arrange(direction, start, wishes[i].preferred);
        start += wishes[i].preferred + spacing;
    }
}

void LineLayout::ArrangeAcross(std::span<Rect* const> members, Dimension dimension) {
    const float room = Room(dimension);
    for (Rect* member : members) {
        const SizeWish wish = Layout::Measure(*member, dimension);
        // With a minimum of 20 and a preferred 60, a room of 100 gives 60, a room of 40 gives 40
        // and a room of 10 gives 20, which spills over.
        const float length = stretch && wish.stretches ? room : Clamp(room, wish.min, wish.preferred);
        member->Arrange(dimension, AlignedStart(dimension, length), length);
    }
}

}  // namespace vt
