#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <hb.h>

#include "platform/ui/text/Typefaces.h"

namespace vt {

/// The packaged fonts as shaping reads them. A file is mapped into memory when it is first asked for.
class FontFiles {
public:
    /// Open fonts measure in these steps to one font size.
    static constexpr int kStepsPerSize = 1 << 14;

    /// Throws std::runtime_error when the font's package is not installed.
    hb_font_t* Open(Face face);

    /// The first typeface of `order` that can draw a grapheme, or else its first character. An emoji is in colour
    /// even where another typeface has its outline.
    std::optional<Typeface> TypefaceFor(std::u32string_view grapheme, Face look, std::span<const Typeface> order);

private:
    struct Closer {
        void operator()(hb_font_t* font) const { hb_font_destroy(font); }
    };

    bool Covers(Face face, std::u32string_view codePoints);

    std::array<std::unique_ptr<hb_font_t, Closer>, kFaceFileNumbers> fonts;
};

}  // namespace vt
