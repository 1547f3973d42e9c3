#pragma once

#include <optional>
#include <vector>

#include "platform/core/math/Box2.h"
#include "platform/core/math/Color.h"
#include "platform/ui/text/Glyph.h"

namespace vt {

struct PlacedGlyph {
    Glyph glyph;
    Vec2 origin;  ///< on the baseline
    float size = 0;
    std::optional<ColorBytes> color;  ///< from a tag
};

/// A text set in a box: in the box's own space and units, y up, and the same at every pixel scale.
struct TextLayout {
    /// Line by line, from left to right. White space has none.
    std::vector<PlacedGlyph> glyphs;
    /// Around the lines that are shown.
    Box2 bounds;
    int lineCount = 0;
    /// The style's size, or what best fit has made of it.
    float size = 0;

    /// The text spills out of the box or was cut short. A line needs only its font size in height, not kLineHeight.
    bool overflows = false;
    /// No typeface has one of the characters, so a box is drawn for it.
    bool lacksGlyph = false;
};

}  // namespace vt
