#pragma once

#include <string_view>

#include "platform/core/math/Color.h"
#include "platform/render/Picture.h"

namespace vt {

class Typesetter;

// Texts as pictures on a clear ground, the way the phone draws names and chat. Tags are not obeyed.
// Sizes are in pixels. A picture is never empty, and a text too large for kMaxTextPicturePixels is cut short.

inline constexpr int kMaxTextPicturePixels = 2048;

/// The end of a two-colour title.
struct SecondPart {
    size_t start = 0;  ///< in 16-bit units
    Color color;
    float sizeFactor = 1;
};

/// Bold, centred lines, in a picture just large enough for them.
Picture PaintText(Typesetter& typesetter, std::string_view text, float size, Color color);
Picture PaintText(Typesetter& typesetter, std::string_view text, float size, Color color, const SecondPart& second);

/// Wrapped from the left in a picture of the given size, and made smaller if it does not fit.
Picture PaintTextInBox(Typesetter& typesetter, std::string_view text, float size, Color color, int width, int height);

}  // namespace vt
