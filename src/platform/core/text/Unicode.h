#pragma once

#include <string>
#include <string_view>

namespace vt {

// Every std::string holds UTF-8. Names and messages come from other players, so all of these accept broken
// sequences, and read each as one replacement character.

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Reads the code point that starts at the byte `position`, which lies inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// The length in 16-bit units, which is how the wire formats and the length limits count.
size_t Utf16Length(std::string_view text);

/// Cuts by 16-bit units. A cut never splits a character: it moves to just before it. The range may pass the end.
std::string Utf16Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);

bool IsUpperCase(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);

}  // namespace vt
