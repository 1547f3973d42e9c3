#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vt {

// A grapheme is what a reader sees as one character: a letter with its accents, a flag, a family emoji.

std::vector<std::string> SplitGraphemes(std::string_view text);
size_t GraphemeCount(std::string_view text);

/// The text cut to at most `count` graphemes.
std::string FirstGraphemes(std::string_view text, size_t count);

}  // namespace vt
