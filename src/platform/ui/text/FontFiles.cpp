/*
 * Opens font files on demand and picks the typeface for each grapheme. TypefaceFor asks Covers
 * whether a face has the needed glyphs, and Covers opens the face through Open, so merely testing
 * a typeface can load its file.
 */
#include "platform/ui/text/FontFiles.h"

#include <algorithm>
#include <stdexcept>

#include <unicode/uchar.h>

namespace vt {
namespace {

constexpr char32_t kTextSelector = U'\uFE0E';
constexpr char32_t kEmojiSelector = U'\uFE0F';

bool Has(char32_t codePoint, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), property);
}

// Digits and # also have the Unicode emoji property, so a selector or a default color look is
// needed as well. A plain 1 stays text, while a 1 followed by U+FE0F asks for color. The grapheme
// must not be empty.
bool AsksForColor(std::u32string_view grapheme) {
    if (!Has(grapheme.front(), UCHAR_EMOJI) || grapheme.ends_with(kTextSelector)) {
        return false;
    }
    return std::ranges::any_of(grapheme, [](char32_t codePoint) {
        return codePoint == kEmojiSelector || Has(codePoint, UCHAR_EMOJI_PRESENTATION);
    });
}

}  // namespace

hb_font_t* FontFiles::Open(Face face) {
    const FaceFile file = FileOf(face);
    auto& font = fonts[file.number];
    // Each file is opened once and the font stays owned here, so callers must not destroy it.
    if (!font) {
        hb_blob_t* mapping = hb_blob_create_from_file_or_fail(PathOf(file).c_str());
        if (mapping == nullptr) {
            throw std::runtime_error("Cannot open the font " + PathOf(file));
        }

        hb_face_t* tables = hb_face_create(mapping, 0);
        font.reset(hb_font_create(tables));
        hb_font_set_scale(font.get(), kStepsPerSize, kStepsPerSize);
        // The font holds a reference to the face, and the face one to the blob, so only the local
        // references are given up.
        hb_face_destroy(tables);
        hb_blob_destroy(mapping);
    }
    return font.get();
}

std::optional<Typeface> FontFiles::TypefaceFor(std::u32string_view grapheme, Face look,
                                               std::span<const Typeface> order) {
    if (AsksForColor(grapheme) && Covers({Typeface::Emoji}, grapheme.substr(0, 1))) {
        return Typeface::Emoji;
    }

    // A typeface with the whole grapheme wins, even if it is late in the order. Only when none has
    // it does the first code point alone decide, which may lose an accent.
    for (const std::u32string_view wanted : {grapheme, grapheme.substr(0, 1)}) {
        for (const Typeface typeface : order) {
            if (Covers({typeface, look.bold, look.italic}, wanted)) {
                return typeface;
            }
        }
    }
    return std::nullopt;
}

bool FontFiles::Covers(Face face, std::u32string_view codePoints) {
    hb_font_t* font = Open(face);
    return std::ranges::all_of(codePoints, [font](char32_t codePoint) {
        hb_codepoint_t index = 0;
        // Joiners and variation selectors are ignorable and need no glyph, so their absence does
        // not rule a font out.
        return hb_font_get_nominal_glyph(font, codePoint, &index) || Has(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    });
}

}  // namespace vt
