#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Scalar.h"
#include "platform/ui/text/Caret.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextStyle.h"

namespace vt {

class Shaper;

/// Turns texts into placed glyphs, with no window. Texts come in the order in which they are typed, in any script.
/// It opens a font file when a character first needs it and remembers recent texts, so keep one and share it.
/// It serves one thread.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    TextLayout LayOut(std::string_view text, const TextStyle& style, const Box2& box);
    TextLayout LayOut(const RichText& text, const TextStyle& style, const Box2& box);

    /// The room that the text asks for at its full size, when it may wrap at `width`. An empty text is one line high.
    Vec2 PreferredSize(std::string_view text, const TextStyle& style, float width = kInfinity);

    /// Every place for a caret in the whole text, uncut, by rising offset. There is always one at least.
    std::vector<Caret> Carets(std::string_view text, const TextStyle& style, const Box2& box);

    /// Names the typefaces to search first for what the font's own lacks, such as "WenQuanYi Micro Hei".
    /// Names that are not packaged are passed over.
    void SetFallbacks(Font font, std::span<const std::string> typefaceNames);

private:
    std::unique_ptr<Shaper> shaper;
};

}  // namespace vt
