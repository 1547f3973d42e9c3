#pragma once

#include <vector>

#include "platform/ui/text/Caret.h"
#include "platform/ui/text/ShapedText.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextStyle.h"

namespace vt {

/// A shaped text, broken into lines for a box. It borrows the text and the style.
class TextBlock {
public:
    /// Starts at the style's full size.
    TextBlock(const ShapedText& text, const TextStyle& style, const Box2& box);

    Vec2 Size() const;
    bool Fits() const;

    /// Takes the largest size at which the text fits, if the style allows a smaller one.
    void ShrinkToFit();

    /// Drops what does not fit, and puts `mark` where something was dropped. That is borrowed too.
    void CutToFit(const ShapedText& mark);

    TextLayout ToLayout() const;
    std::vector<Caret> Carets() const;

private:
    /// Clusters from `first` to `end`. Those from `visibleEnd` on are white space that hangs outside the line.
    struct Line {
        size_t first = 0;
        size_t visibleEnd = 0;
        size_t end = 0;
        float width = 0;
        float size = 0;  ///< the largest on the line
        float top = 0;   ///< down from the top of the block
        bool endsInEllipsis = false;

        float Bottom() const { return top + size * kLineHeight; }
    };

    struct PlacedCluster {
        size_t index = 0;
        float left = 0;
    };

    void BreakLines(float newSize);
    size_t FindLineEnd(size_t first) const;
    Line Measure(size_t first, size_t end) const;
    bool SplitsWord() const;
    bool FitsAcross(float width) const;
    bool FitsDown(const Line& line) const;
    void EndInEllipsis(Line& line) const;

    Box2 BoundsOf(const Line& line) const;
    std::vector<PlacedCluster> Arrange(const Line& line) const;
    void AddGlyphs(const Line& line, TextLayout& layout) const;

    bool IsRightToLeft(const Line& line) const { return text.clusters[line.first].paragraphLevel % 2 == 1; }
    float SizeOf(size_t cluster) const;
    float WidthOf(size_t cluster) const { return text.clusters[cluster].advance * SizeOf(cluster); }
    float EllipsisWidth(const Line& line) const { return ellipsis->clusters.front().advance * line.size; }

    const ShapedText& text;
    const TextStyle& style;
    Box2 box;
    float size = 0;
    std::vector<Line> lines;
    const ShapedText* ellipsis = nullptr;  ///< set once the text is cut
};

}  // namespace vt
