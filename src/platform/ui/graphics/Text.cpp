/*
 * Measures and lays out a label, and turns its glyphs into quads that read the shared atlas. Sizes
 * and layout are worked out on demand and kept in `setting`. Whoever reads one first goes through
 * CurrentSetting, which drops what no longer fits the text, the style or the Rect, and then fills
 * in what is missing.
 */
#include "platform/ui/graphics/Text.h"

#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Lettering.h"

namespace vt {

VT_CLASS(Text, Graphic, text, bold, (style.size, "size"), (style.minSize, "minSize"), (style.font, "font"),
         (style.fontStyle, "fontStyle"), (style.align, "align"), (style.wrap, "wrap"), (style.overflow, "overflow"),
         (style.lineSpacing, "lineSpacing"), (style.richText, "richText"));
VT_METHODS(Text, SetText);

void Text::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        OnFieldsChanged();
    }
}

float Text::PreferredWidth() {
    std::optional<float>& width = CurrentSetting().preferredWidth;
    if (!width) {
        // Rounded up, so that a Rect of just this width never wraps the last word by a rounding error.
        width = std::ceil(Lettering::Get().typesetter.PreferredSize(text, style).x);
    }
    return *width;
}

float Text::LeastWidth() {
    // Without a smaller size to shrink to, the least width is the preferred one.
    if (style.minSize <= 0 || style.minSize >= style.size) {
        return PreferredWidth();
    }
    TextStyle smallest = style;
    smallest.size = style.minSize;
    return std::ceil(Lettering::Get().typesetter.PreferredSize(text, smallest).x);
}

float Text::PreferredHeight() {
    std::optional<float>& height = CurrentSetting().preferredHeight;
    if (!height) {
        height = Lettering::Get().typesetter.PreferredSize(text, style, GetRect().Width()).y;
    }
    return *height;
}

const TextLayout& Text::Typeset() {
    std::optional<TextLayout>& layout = CurrentSetting().layout;
    if (!layout) {
        layout = Lettering::Get().typesetter.LayOut(text, style, GetRect().Box());
    }
    return *layout;
}

std::optional<SizeWish> Text::Wish(Dimension dimension) {
    if (dimension == kHorizontal) {
        return SizeWish{.preferred = PreferredWidth()};
    }

    // Text that can shrink or end in an ellipsis may be squeezed to one line of its full size;
    // other text insists on its whole height. That height depends on the Rect's width, so the
    // width must be settled before this is asked.
    const bool canGiveWay = style.minSize > 0 || style.overflow == TextOverflow::Ellipsis;
    const float height = PreferredHeight();
    return SizeWish{.min = canGiveWay ? std::min(height, style.size * kLineHeight) : height, .preferred = height};
}

void Text::OnLoaded() {
    // Clears the shorthand as it is folded into the style, so that a second call changes nothing.
    if (std::exchange(bold, false)) {
        style.fontStyle = style.fontStyle == FontStyle::Italic ? FontStyle::BoldItalic : FontStyle::Bold;
    }
}

void Text::BuildMesh(FlatMesh& mesh, float pixelsPerUnit) {
    Lettering& lettering = Lettering::Get();
    mesh.texture = lettering.GetTexture();
    mesh.ink = Ink::Letters;

    // The texture's v runs against the atlas's, so an atlas v of 0.25 is read at 0.75.
    for (const GlyphQuad& quad : lettering.atlas.Quads(Typeset(), pixelsPerUnit, GetColor())) {
        mesh.AddQuad(quad.position, {{quad.uv.min.x, 1 - quad.uv.min.y}, {quad.uv.max.x, 1 - quad.uv.max.y}},
                     quad.color);
    }
    // Read after the quads are fetched, so that the number matches the atlas their coordinates
    // come from. HasOutdated compares it later.
    atlasGeneration = lettering.atlas.Generation();
}

bool Text::HasOutdated(const FlatMesh&) const {
    return atlasGeneration != Lettering::Get().atlas.Generation();
}

Text::Setting& Text::CurrentSetting() {
    // A new text or style discards everything, the preferred width included, which no change of
    // the Rect affects.
    if (setting.text != text || setting.style != style) {
        setting = {text, style};
    }

    const Box2& box = GetRect().Box();
    // Compared before the exchange below overwrites the old box. A move or a new height leaves the
    // preferred height valid, but any change of the box drops the layout.
    if (setting.box.Width() != box.Width()) {
        setting.preferredHeight.reset();
    }
    if (std::exchange(setting.box, box) != box) {
        setting.layout.reset();
    }
    return setting;
}

}  // namespace vt
