#pragma once

#include <cstdint>

namespace vt {

/// The packaged typefaces, in the order in which they are searched for a character.
enum class Typeface : uint8_t { Sans, Arabic, Symbols, MoreSymbols, EastAsian, Math, Emoji };

/// A typeface in one weight and slant.
struct Face {
    Typeface typeface = Typeface::Sans;
    bool bold = false;
    bool italic = false;

    bool operator==(const Face&) const = default;
};

/// One shape of a face: a letter in one of its forms, an accent, a whole emoji.
struct Glyph {
    Face face;
    uint16_t index = 0;

    bool operator==(const Glyph&) const = default;
};

}  // namespace vt
