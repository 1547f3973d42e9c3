#include "platform/core/text/Strings.h"

#include <algorithm>

#include <fmt/format.h>
#include <unicode/uchar.h>

#include "platform/core/text/Unicode.h"

namespace vt {
namespace {

std::string MapCodePoints(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string mapped;
    mapped.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        AppendCodePoint(mapped, map(static_cast<UChar32>(NextCodePoint(text, position))));
    }
    return mapped;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces emptyPieces) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || emptyPieces == EmptyPieces::Keep) {
            pieces.emplace_back(piece);
        }
        if (end == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
    size_t first = text.size();
    size_t end = text.size();
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        if (!IsWhiteSpace(NextCodePoint(text, position))) {
            first = std::min(first, start);
            end = position;
        }
    }
    return std::string(text.substr(first, end - first));
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, u_toupper);
}

std::string ToLower(std::string_view text) {
    // Names looked up by every redraw are plain ASCII, where the full mapping gives the same letters far slower.
    constexpr unsigned char kFirstNonAscii = 0x80;
    if (!std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < kFirstNonAscii; })) {
        return MapCodePoints(text, u_tolower);
    }
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

std::string FoldCase(std::string_view text) {
    return MapCodePoints(text, [](UChar32 codePoint) { return u_foldCase(codePoint, U_FOLD_CASE_DEFAULT); });
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return FoldCase(left) == FoldCase(right);
}

}  // namespace vt
