#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

enum class EmptyPieces { Keep, Drop };

/// The pieces between the separators. A text without one, the empty text included, is a single piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces emptyPieces = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Replaces every occurrence, without looking again at what was put in. An empty `from` matches nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Removes the white space of any script from both ends.
std::string Trim(std::string_view text);
/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Case changes go character by character and are the same in every language, so that keys can be built with them.

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// One spelling for all texts that differ only in case: the key for a look-up that ignores case.
std::string FoldCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

}  // namespace vt
