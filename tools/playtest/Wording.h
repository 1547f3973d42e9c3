#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vt {

/// The texts that a script's words stand for in the language that the game speaks now, so that one script plays in
/// every language. A text that a row of the text table gives in any language stands for that row's text in the
/// current one, with its placeholders filled by what they held in the script's words: "League 3" stands for
/// "Liga 3" in German, and a placeholder may hold a row's text in its turn. The words may also be two texts joined by a
/// blank, as labels often show them. The words themselves always count too, as a name or a number reads
/// the same everywhere.
std::vector<std::string> InTheCurrentLanguage(const std::string& words);

}  // namespace vt
