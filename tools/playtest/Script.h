#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct ScriptWord {
    std::string text;
    bool quoted = false;
};

/// One command, and where it was written.
struct ScriptLine {
    std::string place;  ///< file and line number
    std::string text;
    std::string command;
    std::vector<ScriptWord> arguments;
    /// A round of "repeat ... until" starts with a line that holds the condition, and the index of the line after the
    /// last round, where the script goes on once the condition holds.
    size_t untilSkipsTo = 0;
};

/// A play script with everything that it includes, less the comments.
struct Script {
    /// From a first line that starts with "# options:".
    std::vector<std::string> options;
    std::vector<ScriptLine> lines;

    /// "-" is the standard input. Throws a runtime_error that names the line.
    static Script Load(const std::filesystem::path& file);

    bool Uses(std::string_view command) const;
};

}  // namespace vt
