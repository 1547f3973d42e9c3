#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math/Color.h"
#include "platform/render/Picture.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/Typesetter.h"

namespace vt {

/// The end of a two-colour title.
struct SecondPart {
    size_t start = 0;  ///< in 16-bit units
    Color color;
    float sizeFactor = 1;
};

/// Makes pictures of texts on a clear ground, the way the phone draws names and chat. Tags are not obeyed.
/// Sizes are in pixels. A picture is never empty, and a text too large for kMaxSidePixels is cut short.
class TextPainter {
public:
    static constexpr int kMaxSidePixels = 2048;

    /// Bold, centred lines, in a picture just large enough for them.
    Picture Paint(std::string_view text, float size, Color color, const std::optional<SecondPart>& second = {});

    /// Wrapped from the left in a picture of the given size, and made smaller if it does not fit.
    Picture PaintInBox(std::string_view text, float size, Color color, int width, int height);

private:
    Picture ToPicture(const TextLayout& layout, const Box2& area, Color color);

    Typesetter typesetter;
    GlyphAtlas atlas;
};

}  // namespace vt
