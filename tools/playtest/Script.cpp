/*
 * Loads a play script into one flat list of lines, with includes and repeats already unrolled.
 * Read takes a file line by line and hands the commands to AddLine, which appends them or calls
 * Read again one level deeper. The depth is passed along so that files including each other come
 * to an end. Errors pass back up through the same calls and gain the place of each including line.
 */
#include "tools/playtest/Script.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/text/ParseNumber.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOptionsMark = "# options:";
constexpr std::string_view kBlanks = " \t";
constexpr int kDeepestInclude = 16;
// Bounds a single repeat; nested ones multiply.
constexpr int kMostRepeats = 1000;

/// Takes a quoted word off the front of `rest`. In it, \n is a line break and \ keeps any other character.
std::string TakeQuoted(std::string_view& rest) {
    std::string word;
    // Starts behind the opening quote, which the caller has already seen. From "a\"b" c it takes
    // a"b and leaves the blank and the c.
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return word;
        }
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        i += escaped ? 1 : 0;
        word += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw std::runtime_error("a quote is not closed");
}

std::vector<ScriptWord> SplitWords(std::string_view rest) {
    std::vector<ScriptWord> words;
    for (size_t start; (start = rest.find_first_not_of(kBlanks)) != std::string_view::npos;) {
        rest.remove_prefix(start);
        if (rest.starts_with('"')) {
            words.push_back({TakeQuoted(rest), true});
        } else {
            // A quote inside an unquoted word is an ordinary character, so ID="x y" becomes two
            // words.
            words.push_back({std::string(rest.substr(0, rest.find_first_of(kBlanks)))});
            rest.remove_prefix(words.back().text.size());
        }
    }
    return words;
}

void Read(Script& script, const fs::path& file, int depth);

// The text must hold at least one word, as front() relies on it; Read passes on only trimmed lines
// that are not empty.
void AddLine(Script& script, ScriptLine line, const fs::path& folder, int depth) {
    const std::vector<ScriptWord> words = SplitWords(line.text);
    line.command = words.front().text;
    line.arguments.assign(words.begin() + 1, words.end());

    if (line.command != "include" && line.command != "repeat") {
        script.lines.push_back(std::move(line));
        return;
    }

    // "repeat COUNT FILE" is that many includes of one file, so that a failure names the line of the file that
    // failed. With "until FIELD OP VALUE", each round begins by testing the profile, and the first that finds it so
    // skips the rounds that are left.
    const bool repeats = line.command == "repeat";
    const bool hasUntil = repeats && line.arguments.size() == 6 && line.arguments[2].text == "until";
    const size_t wanted = !repeats ? 1 : hasUntil ? 6 : 2;
    if (line.arguments.size() != wanted) {
        throw std::runtime_error(repeats ? "write: repeat COUNT FILE [until FIELD OP VALUE]" : "write: include FILE");
    }
    // A count that is no number becomes 0 and is refused by the range check.
    const int count = repeats ? ParseNumber<int>(line.arguments.front().text).value_or(0) : 1;
    if (count < 1 || count > kMostRepeats) {
        throw std::runtime_error(fmt::format("a repeat is done 1 to {} times", kMostRepeats));
    } else if (depth == kDeepestInclude) {
        throw std::runtime_error("the includes go round in a circle");
    }

    // The file is looked up from the folder of the script that names it, not from that of the
    // outermost script.
    const fs::path round = folder / line.arguments[repeats ? 1 : 0].text;
    std::vector<size_t> guards;
    for (int done = 0; done < count; ++done) {
        if (hasUntil) {
            // An index is kept, not a pointer, because the lines added by the round may move the
            // vector's storage.
            guards.push_back(script.lines.size());
            script.lines.push_back(
                {line.place, line.text, "until", {line.arguments.begin() + 3, line.arguments.end()}});
        }
        Read(script, round, depth + 1);
    }
    // The end is known only after the last round. Two rounds of 3 lines from index 10 put guards
    // at 10 and 14, and both skip to 18. That may be one past the last line of the script.
    for (const size_t guard : guards) {
        script.lines[guard].untilSkipsTo = script.lines.size();
    }
}

void Read(Script& script, const fs::path& file, int depth) {
    std::ifstream opened(file);
    std::istream& source = file == "-" ? std::cin : opened;
    // On some platforms a directory opens without an error, so it is tested for by itself.
    if (!source || fs::is_directory(file)) {
        throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    }

    int number = 0;
    for (std::string written; std::getline(source, written);) {
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        const std::string text = Trim(written);
        try {
            // Only the first line of the outermost file can give options; elsewhere such a line is
            // a comment, as it starts with '#'.
            if (depth == 0 && number == 1 && text.starts_with(kOptionsMark)) {
                std::ranges::transform(SplitWords(text.substr(kOptionsMark.size())), std::back_inserter(script.options),
                                       &ScriptWord::text);
            } else if (!text.empty() && !text.starts_with('#')) {
                AddLine(script, {place, text}, file.parent_path(), depth);
            }
        } catch (const std::runtime_error& error) {
            // Each level puts its own place in front, so a failure in an included file reads like
            // "outer:3: inner:7: a quote is not closed".
            throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
        }
    }
}

}  // namespace

Script Script::Load(const fs::path& file) {
    Script script;
    Read(script, file, 0);
    return script;
}

// Looks at the unrolled lines, so "include" and "repeat" are not found, while what they bring in
// is.
bool Script::Uses(std::string_view command) const {
    return std::ranges::count(lines, command, &ScriptLine::command) != 0;
}

}  // namespace vt
