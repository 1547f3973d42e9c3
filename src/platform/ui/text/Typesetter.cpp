/*
 * Shapes a text into glyphs through the one Shaper it owns, then hands the result to a TextBlock,
 * which fits it to a box. Laying out shrinks the text first and cuts it only when it still does
 * not fit. Measuring does neither, and carets are placed after the same shrinking but without the
 * cut.
 */
#include "platform/ui/text/Typesetter.h"

#include "platform/ui/text/Shaper.h"
#include "platform/ui/text/TextBlock.h"

namespace vt {
namespace {

TextLayout FitIntoBox(Shaper& shaper, const ShapedText& text, const TextStyle& style, const Box2& box) {
    TextBlock block(text, style, box);
    block.ShrinkToFit();
    if (style.overflow == TextOverflow::Spill || block.Fits()) {
        return block.ToLayout();
    }

    const std::shared_ptr<const ShapedText> ellipsis = shaper.Shape("…", style);
    block.CutToFit(*ellipsis);
    return block.ToLayout();
}

}  // namespace

Typesetter::Typesetter() : shaper(std::make_unique<Shaper>()) {}

Typesetter::~Typesetter() = default;

TextLayout Typesetter::LayOut(std::string_view text, const TextStyle& style, const Box2& box) {
    return FitIntoBox(*shaper, *shaper->Shape(text, style), style, box);
}

TextLayout Typesetter::LayOut(const RichText& text, const TextStyle& style, const Box2& box) {
    return FitIntoBox(*shaper, shaper->ShapeAfresh(text, style), style, box);
}

Vec2 Typesetter::PreferredSize(std::string_view text, const TextStyle& style, float width) {
    return TextBlock(*shaper->Shape(text, style), style, Box2::FromSize({}, {width, kInfinity})).Size();
}

std::vector<Caret> Typesetter::Carets(std::string_view text, const TextStyle& style, const Box2& box) {
    // TextBlock is used over several statements here, so the shaped text is held in a local; a
    // temporary would be gone after the first.
    const std::shared_ptr<const ShapedText> shaped = shaper->Shape(text, style);
    TextBlock block(*shaped, style, box);
    block.ShrinkToFit();
    return block.Carets();
}

void Typesetter::SetFallbacks(Font font, std::span<const std::string> typefaceNames) {
    shaper->SetFallbacks(font, typefaceNames);
}

}  // namespace vt
