/*
 * Breaks a shaped text into lines for a box and turns them into placed glyphs and carets. The
 * constructor breaks at the full size, `ShrinkToFit` may break again at a smaller one, and
 * `CutToFit` then drops what is left over; that order matters, since breaking again discards the
 * cuts. Lines hold cluster indices in reading order and distances down from the top, which
 * `BoundsOf` and `Arrange` turn into positions with y up. The text has to end in a `LineEnd`
 * cluster.
 */
#include "platform/ui/text/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

/// Lets a text fit a box that was made from its own preferred size, despite rounding on the way.
constexpr float kSlackUnits = 0.01f;

// In font sizes. Every line has the same measures whatever its typefaces, so that labels in different scripts line up.
constexpr float kCapitalHeight = 0.714f;
constexpr float kBaselineHeight = (kLineHeight - kCapitalHeight) / 2;
constexpr float kLeading = kLineHeight - 1;

/// The shares of the spare room that go to the left of the text and above it.
Vec2 SpareRoomShares(TextAlign align) {
    constexpr int kColumns = 3;
    // This relies on the order of `TextAlign`: `Left` is 3, so column 0 and row 1, which gives 0
    // and 0.5.
    const int index = static_cast<int>(align);
    return Vec2(index % kColumns, index / kColumns) / 2.f;
}

}  // namespace

TextBlock::TextBlock(const ShapedText& text, const TextStyle& style, const Box2& box)
    : text(text), style(style), box(box) {
    BreakLines(style.size);
}

Vec2 TextBlock::Size() const {
    return {std::ranges::max(lines, {}, &Line::width).width, lines.back().Bottom()};
}

bool TextBlock::Fits() const {
    const bool isEmpty = text.clusters.size() == 1;
    return isEmpty || (FitsAcross(Size().x) && FitsDown(lines.back()));
}

void TextBlock::ShrinkToFit() {
    const auto fitsWhole = [this] { return Fits() && !SplitsWord(); };
    if (style.minSize <= 0 || style.minSize >= style.size || fitsWhole()) {
        return;
    }

    // Whole sizes only, so that fitted labels share their glyphs in the atlas.
    int best = FloorToInt(style.minSize);
    // `best` starts at the smallest size allowed and is taken untested, so the text may still be
    // too large at the end. From 10 to 28 the sizes tried are 19, 23, 21 and 22 if 21 is the
    // largest that fits.
    for (int tooLarge = CeilToInt(style.size); tooLarge - best > 1;) {
        const int middle = best + (tooLarge - best) / 2;
        BreakLines(static_cast<float>(middle));
        (fitsWhole() ? best : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the lines are broken once more. A minimum of
    // 10.5 was rounded down to 10, and if nothing larger fits, the maximum brings it back.
    BreakLines(std::max(static_cast<float>(best), style.minSize));
}

void TextBlock::CutToFit(const ShapedText& mark) {
    ellipsis = &mark;

    // The first line stays however low the box is. The count tells later whether lines were
    // dropped, in which case the last one left needs the mark even if it's narrow enough.
    const size_t lineCount = lines.size();
    while (lines.size() > 1 && !FitsDown(lines.back())) {
        lines.pop_back();
    }

    for (Line& line : lines) {
        if (!FitsAcross(line.width) || (&line == &lines.back() && lines.size() < lineCount)) {
            EndInEllipsis(line);
        }
    }
}

TextLayout TextBlock::ToLayout() const {
    TextLayout layout{.bounds = BoundsOf(lines.front()),
                      .lineCount = static_cast<int>(lines.size()),
                      .size = size,
                      .overflows = ellipsis != nullptr || !Fits(),
                      .lacksGlyph = text.lacksGlyph};
    layout.glyphs.reserve(text.glyphs.size());
    for (const Line& line : lines) {
        layout.bounds = layout.bounds.Union(BoundsOf(line));
        AddGlyphs(line, layout);
    }
    return layout;
}

std::vector<Caret> TextBlock::Carets() const {
    std::vector<Caret> carets;
    for (const Line& line : lines) {
        const Box2 bounds = BoundsOf(line);
        for (const auto [index, left] : Arrange(line)) {
            const Cluster& cluster = text.clusters[index];
            // A caret stands where reading enters the cluster, which is its right edge in
            // right-to-left text.
            const float leadingEdge = cluster.IsRightToLeft() ? left + WidthOf(index) : left;
            carets.push_back({cluster.offset, {leadingEdge, bounds.min.y}, bounds.Height()});
        }
    }
    std::ranges::sort(carets, {}, &Caret::offset);
    return carets;
}

void TextBlock::BreakLines(float newSize) {
    size = newSize;
    lines.clear();

    float top = 0;
    for (size_t first = 0; first < text.clusters.size(); first = lines.back().end) {
        Line& line = lines.emplace_back(Measure(first, FindLineEnd(first)));
        line.top = top;
        top += line.size * kLineHeight * std::abs(style.lineSpacing);
    }
}

size_t TextBlock::FindLineEnd(size_t first) const {
    size_t lastBreak = first;
    float width = 0;
    for (size_t i = first;; ++i) {
        const Cluster& cluster = text.clusters[i];
        if (cluster.kind == Cluster::Kind::LineEnd) {
            return i + 1;
        }
        if (cluster.mayStartLine) {
            lastBreak = i;
        }

        width += WidthOf(i);
        // White space never forces a break, so it hangs past the edge. `i > first` gives every
        // line at least one cluster, without which a very narrow box would keep `BreakLines`
        // looping forever.
        if (style.wrap && i > first && cluster.kind == Cluster::Kind::Visible && !FitsAcross(width)) {
            return lastBreak > first ? lastBreak : i;
        }
    }
}

TextBlock::Line TextBlock::Measure(size_t first, size_t end) const {
    // Starting from the first cluster's size gives a line of nothing but white space a height.
    Line line{.first = first, .visibleEnd = end, .end = end, .size = SizeOf(first)};
    while (line.visibleEnd > first && text.clusters[line.visibleEnd - 1].kind != Cluster::Kind::Visible) {
        --line.visibleEnd;
    }
    for (size_t i = first; i < line.visibleEnd; ++i) {
        line.width += WidthOf(i);
        line.size = std::max(line.size, SizeOf(i));
    }
    return line;
}

bool TextBlock::SplitsWord() const {
    return std::ranges::any_of(lines, [this](const Line& line) { return !text.clusters[line.first].mayStartLine; });
}

bool TextBlock::FitsAcross(float width) const {
    return width <= box.Width() + kSlackUnits;
}

bool TextBlock::FitsDown(const Line& line) const {
    // The spare height around the letters may stick out: one line at 28 is 35 high but needs a box
    // of only 28.
    return line.Bottom() - line.size * kLeading <= box.Height() + kSlackUnits;
}

void TextBlock::EndInEllipsis(Line& line) const {
    // From the right, a ligature's glyph is in its last cluster, and the others alone would leave a gap.
    const auto isBlank = [](const Cluster& cluster) {
        return cluster.kind != Cluster::Kind::Visible || (cluster.IsRightToLeft() && cluster.glyphCount == 0);
    };

    line.endsInEllipsis = true;
    line.width += EllipsisWidth(line);
    // The mark's width is already counted, and clusters are taken off until the rest fits and ends
    // in something visible. If the mark alone is too wide, it's kept.
    while (line.visibleEnd > line.first && (!FitsAcross(line.width) || isBlank(text.clusters[line.visibleEnd - 1]))) {
        line.width -= WidthOf(--line.visibleEnd);
    }
    line.end = line.visibleEnd;
}

Box2 TextBlock::BoundsOf(const Line& line) const {
    const Vec2 spare = box.Size() - Vec2(line.width, lines.back().Bottom());
    Vec2 shares = SpareRoomShares(style.align);
    // Where only the leading is too much for the box, it sticks out evenly, which keeps the letters inside.
    if (spare.y < 0 && FitsDown(lines.back())) {
        shares.y = 0.5f;
    }

    const Vec2 corner(box.min.x + spare.x * shares.x, box.max.y - spare.y * shares.y - line.Bottom());
    return Box2::FromSize(corner, {line.width, line.size * kLineHeight});
}

/// The clusters from left to right.
std::vector<TextBlock::PlacedCluster> TextBlock::Arrange(const Line& line) const {
    const auto levelOf = [&](const PlacedCluster& placed) {
        const Cluster& cluster = text.clusters[placed.index];
        // Hanging white space takes the paragraph's direction, so it lands at the end of the line
        // whatever text comes before it.
        return placed.index < line.visibleEnd ? cluster.level : cluster.paragraphLevel;
    };

    std::vector<PlacedCluster> row(line.end - line.first);
    uint8_t deepest = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        row[i].index = line.first + i;
        deepest = std::max(deepest, levelOf(row[i]));
    }

    // Each level of embedding turns round everything that lies in it or deeper.
    for (uint8_t level = deepest; level > 0; --level) {
        const auto isInside = [&](const PlacedCluster& placed) { return levelOf(placed) >= level; };
        // Levels 1 1 2 2 1 start as clusters 0 1 2 3 4; level 2 makes that 0 1 3 2 4, and level 1
        // then 4 2 3 1 0.
        for (auto end = row.begin(); end != row.end();) {
            const auto start = std::find_if(end, row.end(), isInside);
            end = std::find_if_not(start, row.end(), isInside);
            std::reverse(start, end);
        }
    }

    // The row is pinned at the side where reading starts; hanging spaces and the ellipsis are at the other.
    float left = BoundsOf(line).min.x;
    // With a width of 60 and 10 of hanging space, the row starts 10 to the left of the bounds.
    // With a mark 10 wide the clusters take only 50, so it starts 10 inside them and leaves the
    // mark its room.
    if (IsRightToLeft(line)) {
        left += line.width;
        for (const PlacedCluster& placed : row) {
            left -= WidthOf(placed.index);
        }
    }
    for (PlacedCluster& placed : row) {
        placed.left = left;
        left += WidthOf(placed.index);
    }
    return row;
}

void TextBlock::AddGlyphs(const Line& line, TextLayout& layout) const {
    const Box2 bounds = BoundsOf(line);
    const float baseline = bounds.min.y + line.size * kBaselineHeight;
    const auto add = [&](const ShapedText& source, const Cluster& cluster, float left, float clusterSize) {
        for (const ShapedGlyph& shaped : std::span(source.glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
            layout.glyphs.push_back({shaped.glyph, Vec2(left, baseline) + shaped.offset * clusterSize, clusterSize,
                                     source.spans[cluster.span].color});
        }
    };

    if (line.endsInEllipsis && IsRightToLeft(line)) {
        add(*ellipsis, ellipsis->clusters.front(), bounds.min.x, line.size);
    }
    for (const auto [index, left] : Arrange(line)) {
        if (text.clusters[index].kind == Cluster::Kind::Visible) {
            add(text, text.clusters[index], left, SizeOf(index));
        }
    }
    if (line.endsInEllipsis && !IsRightToLeft(line)) {
        add(*ellipsis, ellipsis->clusters.front(), bounds.max.x - EllipsisWidth(line), line.size);
    }
}

float TextBlock::SizeOf(size_t cluster) const {
    const std::optional<float> tagged = text.spans[text.clusters[cluster].span].size;
    if (!tagged) {
        return size;
    }
    // Tagged sizes shrink with the text: with a style of 28 set at 14, a tag of 40 becomes 20.
    return size < style.size ? *tagged * size / style.size : *tagged;
}

}  // namespace vt
