#include "platform/core/text/Unicode.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace vt {
namespace {

/// The byte at which the character that holds the given 16-bit unit starts.
size_t OffsetOfUnit(std::string_view text, size_t unit) {
    size_t units = 0;
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        units += U16_LENGTH(NextCodePoint(text, position));
        if (units > unit) {
            return start;
        }
    }
    return text.size();
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& position) {
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(text, position, text.size(), codePoint);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    const bool isValid = codePoint <= UCHAR_MAX_VALUE && !U_IS_SURROGATE(codePoint);
    char bytes[U8_MAX_LENGTH];
    size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, isValid ? codePoint : kReplacementCharacter);
    text.append(bytes, size);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t position = 0; position < text.size();) {
        codePoints += NextCodePoint(text, position);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendCodePoint(text, codePoint);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : ToCodePoints(text)) {
        if (U_IS_BMP(codePoint)) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += U16_LEAD(codePoint);
            units += U16_TRAIL(codePoint);
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t position = 0; position < units.size();) {
        UChar32 codePoint = 0;
        U16_NEXT_OR_FFFD(units, position, units.size(), codePoint);
        AppendCodePoint(text, codePoint);
    }
    return text;
}

size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

std::string Utf16Substring(std::string_view text, size_t start, size_t count) {
    const size_t first = OffsetOfUnit(text, start);
    const size_t end = OffsetOfUnit(text, start + std::min(count, std::string_view::npos - start));
    return std::string(text.substr(first, end - first));
}

bool IsUpperCase(char32_t codePoint) {
    return u_isupper(static_cast<UChar32>(codePoint));
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

}  // namespace vt
