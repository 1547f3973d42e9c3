#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math/Types.h"
#include "platform/ui/text/Glyph.h"
#include "platform/ui/text/RichText.h"

namespace vt {

/// A grapheme, which is the least that a line break or a caret can part from its neighbours.
struct Cluster {
    enum class Kind : uint8_t { Visible, Space, LineEnd };

    uint32_t offset = 0;  ///< bytes into the text
    uint32_t span = 0;
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
    float advance = 0;  ///< font sizes
    Kind kind = Kind::Visible;
    bool mayStartLine = false;
    /// Depths of embedding in the bidirectional algorithm: odd ones read from the right.
    uint8_t level = 0;
    uint8_t paragraphLevel = 0;

    bool IsRightToLeft() const { return level % 2 == 1; }
};

struct ShapedGlyph {
    Glyph glyph;
    Vec2 offset;  ///< font sizes from the cluster's left end on the baseline
};

/// All that can be known of a text before its size and its box are.
struct ShapedText {
    /// In the order of typing. The last is always a line end, which stands for the end of the text.
    std::vector<Cluster> clusters;
    std::vector<ShapedGlyph> glyphs;
    std::vector<TextSpan> spans;
    bool lacksGlyph = false;
};

}  // namespace vt
