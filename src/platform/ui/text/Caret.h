#pragma once

#include <span>

#include "platform/core/math/Types.h"

namespace vt {

/// A place where typing can go on: before a grapheme, or at the end of the text.
struct Caret {
    size_t offset = 0;  ///< bytes into the text, not counting tags
    Vec2 bottom;
    float height = 0;
};

/// Where a tap puts the caret: the nearest one on the nearest line. `carets` is not empty.
const Caret& NearestCaret(std::span<const Caret> carets, Vec2 point);

}  // namespace vt
