#pragma once

#include <string>
#include <string_view>

namespace vt {

bool HasArabicLetters(std::string_view text);

/// Readies a text of the Arabic language for a label: each line with Arabic letters is marked to read from the right,
/// even if it starts with a Latin name. Other lines are unchanged, and so is a text that was readied before.
/// Joining and ordering are left to the Typesetter, which alone knows where lines break, so they happen exactly once.
std::string ShapeArabic(std::string_view text);

}  // namespace vt
