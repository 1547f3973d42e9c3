/*
 * Lays a text out, asks the atlas for its glyph quads and blends their pixels into an empty
 * picture. Both entry points build a style and a box in pixels, take a layout from `typesetter`
 * and end in `ToPicture`; they differ in whether the text or the caller decides the picture's
 * size. Layouts have y up and pictures have rows going down, and `Stamp` converts between the two.
 */
#include "platform/ui/text/TextPainter.h"

#include <algorithm>

#include "platform/core/text/Unicode.h"
#include "platform/ui/text/GlyphPainter.h"

namespace vt {
namespace {

/// In font sizes: room for accents and tails that reach out of their lines.
constexpr float kMargin = 0.125f;
constexpr float kSmallestShareOfSize = 0.5f;

ColorBytes Over(Color ink, ColorBytes groundBytes) {
    // Without this, clear ink on clear ground would divide by an alpha of 0 below.
    if (ink.a <= 0) {
        return groundBytes;
    }

    const Color ground = Color::FromBytes(groundBytes);
    const float alpha = ink.a + ground.a * (1 - ink.a);
    // Half-clear ink on half-clear ground gives an alpha of 0.75, and the ink counts for two
    // thirds of the colour.
    return Lerp(ground, ink, ink.a / alpha).WithAlpha(alpha).ToBytes();
}

/// `topLeft` is where the picture's corner lies in the quad's space.
void Stamp(const GlyphQuad& quad, const Picture& atlas, Vec2 topLeft, Picture& picture) {
    const Vec2 atlasSize(atlas.width, atlas.height);
    const Color tint = Color::FromBytes(quad.color);
    // Rounding the edges picks the pixels whose centres lie in the quad: a left edge at 3.4 begins
    // with pixel 3, centred at 3.5. The clamps keep `Set` inside the picture.
    const int left = std::max(0, RoundToInt(quad.position.min.x - topLeft.x));
    const int right = std::min(picture.width, RoundToInt(quad.position.max.x - topLeft.x));
    const int top = std::max(0, RoundToInt(topLeft.y - quad.position.max.y));
    const int bottom = std::min(picture.height, RoundToInt(topLeft.y - quad.position.min.y));

    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 center = topLeft + Vec2(x, -y) + Vec2(0.5f, -0.5f);
            const Vec2 uv = glm::mix(quad.uv.min, quad.uv.max, (center - quad.position.min) / quad.position.Size());
            const glm::ivec2 texel = uv * atlasSize;
            picture.Set(x, y, Over(Color::FromBytes(atlas.At(texel.x, texel.y)) * tint, picture.At(x, y)));
        }
    }
}

}  // namespace

Picture TextPainter::Paint(std::string_view text, float size, Color color, const std::optional<SecondPart>& second) {
    RichText rich{std::string(text)};
    if (second) {
        // Spans start at byte offsets. After "é", one 16-bit unit but two bytes in UTF-8, a start
        // of 1 becomes 2.
        rich.spans.push_back({.start = Utf16Substring(text, 0, second->start).size(),
                              .size = size * second->sizeFactor,
                              .color = second->color.ToBytes()});
    }

    const TextStyle style{.font = Font::Heading,
                          .size = size,
                          .align = TextAlign::Top,
                          .wrap = false,
                          .overflow = TextOverflow::Ellipsis};
    const float margin = size * kMargin;
    const TextLayout layout = typesetter.LayOut(rich, style, {Vec2(margin), Vec2(kMaxSidePixels - margin)});
    // Whole-number corners keep the pixels in step with the layout. The box left a margin free on
    // each side, so there is room to add it back here.
    return ToPicture(layout, {glm::floor(layout.bounds.min - margin), glm::ceil(layout.bounds.max + margin)}, color);
}

Picture TextPainter::PaintInBox(std::string_view text, float size, Color color, int width, int height) {
    // A text at 40 may shrink as far as 20 before it is cut.
    const TextStyle style{.size = size,
                          .minSize = size * kSmallestShareOfSize,
                          .align = TextAlign::Left,
                          .overflow = TextOverflow::Ellipsis,
                          .richText = false};
    const Box2 box = Box2::FromSize({}, {Clamp(width, 1, kMaxSidePixels), Clamp(height, 1, kMaxSidePixels)});
    const Vec2 margin(0, size * kMargin);
    return ToPicture(typesetter.LayOut(text, style, {box.min + margin, box.max - margin}), box, color);
}

Picture TextPainter::ToPicture(const TextLayout& layout, const Box2& area, Color color) {
    Picture picture = Picture::Filled(Clamp(RoundToInt(area.Width()), 1, kMaxSidePixels),
                                      Clamp(RoundToInt(area.Height()), 1, kMaxSidePixels), kNoInk);
    for (const GlyphQuad& quad : atlas.Quads(layout, 1, color)) {
        Stamp(quad, atlas.Pixels(), {area.min.x, area.max.y}, picture);
    }
    return picture;
}

}  // namespace vt
