#include "tools/playtest/Wording.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <unicode/uchar.h>

#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Unicode.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

constexpr int kPlaceholders = 3;

/// What each placeholder held, by its number.
using Filling = std::array<std::optional<std::string>, kPlaceholders>;

/// The number of the placeholder that starts at `at`, as in "{1}".
std::optional<int> PlaceholderAt(std::string_view pattern, size_t at) {
    const bool isOne = at + 2 < pattern.size() && pattern[at] == '{' && pattern[at + 2] == '}' &&
                       pattern[at + 1] >= '0' && pattern[at + 1] < '0' + kPlaceholders;
    return isOne ? std::optional(pattern[at + 1] - '0') : std::nullopt;
}

/// Whether the words read as the pattern, each placeholder standing for some text that is not empty; a placeholder
/// met again must hold the same text.
bool Fill(std::string_view pattern, std::string_view words, Filling& filling) {
    if (pattern.empty()) {
        return words.empty();
    }
    // A script writes a plain blank where a text keeps two words on one line.
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    if (pattern.starts_with(kNoBreakSpace) && words.starts_with(' ')) {
        return Fill(pattern.substr(kNoBreakSpace.size()), words.substr(1), filling);
    }
    const std::optional<int> index = PlaceholderAt(pattern, 0);
    if (!index) {
        return !words.empty() && words[0] == pattern[0] && Fill(pattern.substr(1), words.substr(1), filling);
    }

    std::optional<std::string>& held = filling[*index];
    if (held) {
        return words.starts_with(*held) && Fill(pattern.substr(3), words.substr(held->size()), filling);
    }
    for (size_t length = 1; length <= words.size(); ++length) {
        held = std::string(words.substr(0, length));
        if (Fill(pattern.substr(3), words.substr(length), filling)) {
            return true;
        }
    }
    held.reset();
    return false;
}

/// A letter of a script that puts spaces between its words.
bool IsWordLetter(char32_t codePoint) {
    const auto point = static_cast<UChar32>(codePoint);
    return u_isalpha(point) && u_getIntPropertyValue(point, UCHAR_LINE_BREAK) == U_LB_ALPHABETIC;
}

/// Whether each placeholder holds whole words, as in "5m" but not in "Watch to the en" + "d".
bool FillsWholeWords(std::string_view pattern, const Filling& filling) {
    std::vector<std::pair<std::u32string, bool>> pieces;  // and whether a placeholder filled it
    for (size_t at = 0; at < pattern.size();) {
        const size_t next = pattern.find('{', at + 1);
        if (const std::optional<int> index = PlaceholderAt(pattern, at)) {
            pieces.emplace_back(ToCodePoints(*filling[*index]), true);
            at += 3;
        } else {
            pieces.emplace_back(ToCodePoints(pattern.substr(at, next - at)), false);
            at = std::min(next, pattern.size());
        }
    }
    for (size_t i = 1; i < pieces.size(); ++i) {
        const auto& [before, filledBefore] = pieces[i - 1];
        const auto& [after, filledAfter] = pieces[i];
        const bool isSeam = filledBefore != filledAfter;
        if (isSeam && !before.empty() && !after.empty() && IsWordLetter(before.back()) && IsWordLetter(after.front())) {
            return false;
        }
    }
    return true;
}

/// Every text that the pattern gives with each placeholder replaced by what it held, said in the current language.
/// None when the pattern wants one that the words did not fill.
std::vector<std::string> Filled(std::string_view pattern, const Filling& filling) {
    std::vector<std::string> texts{""};
    for (size_t at = 0; at < pattern.size();) {
        const std::optional<int> index = PlaceholderAt(pattern, at);
        if (!index) {
            for (std::string& text : texts) {
                text += pattern[at];
            }
            ++at;
            continue;
        }
        if (!filling[*index]) {
            return {};
        }

        std::vector<std::string> longer;
        for (const std::string& text : texts) {
            for (const std::string& held : InTheCurrentLanguage(*filling[*index])) {
                longer.push_back(text + held);
            }
        }
        texts = std::move(longer);
        at += 3;
    }
    return texts;
}

/// A text made only of placeholders and blanks would match nearly anything.
bool HasMarks(std::string_view pattern) {
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (PlaceholderAt(pattern, at)) {
            at += 2;
        } else if (pattern[at] != ' ') {
            return true;
        }
    }
    return false;
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

/// The texts of the rows that give the words in some language, in the current language. A row of several lines may
/// give the words by its first line alone, as a message's title is shown apart from its body.
std::vector<std::string> RowsGiving(const Localization& table, const std::string& words) {
    std::vector<std::string> texts;
    const auto gives = [&](std::string_view said, Filling& filling) {
        return said == words || (HasMarks(said) && Fill(said, words, filling) && FillsWholeWords(said, filling));
    };
    for (const EKey key : EnumValues<EKey>()) {
        for (const std::string& said : table.GetKey(key)._L) {
            Filling filling;
            if (gives(said, filling)) {
                std::ranges::move(Filled(table.Get(key), filling), std::back_inserter(texts));
                break;
            }
            if (said.find('\n') != std::string::npos && gives(FirstLine(said), filling)) {
                std::ranges::move(Filled(FirstLine(table.Get(key)), filling), std::back_inserter(texts));
                break;
            }
        }
    }
    return texts;
}

/// Labels often join two texts with a blank, as in "Rank:" and a rank's letter.
std::vector<std::string> HalvesGiving(const Localization& table, const std::string& words) {
    std::vector<std::string> texts;
    for (size_t blank = words.find(' '); blank != std::string::npos; blank = words.find(' ', blank + 1)) {
        std::vector<std::string> left = RowsGiving(table, words.substr(0, blank));
        std::vector<std::string> right = RowsGiving(table, words.substr(blank + 1));
        if (left.empty() && right.empty()) {
            continue;
        }
        left.push_back(words.substr(0, blank));
        right.push_back(words.substr(blank + 1));
        for (const std::string& start : left) {
            for (const std::string& end : right) {
                texts.push_back(start + " " + end);
            }
        }
    }
    return texts;
}

std::vector<std::string> Translate(const Localization& table, const std::string& words) {
    std::vector<std::string> texts{words};
    std::ranges::move(RowsGiving(table, words), std::back_inserter(texts));
    std::ranges::move(HalvesGiving(table, words), std::back_inserter(texts));

    std::ranges::sort(texts.begin() + 1, texts.end());
    texts.erase(std::unique(texts.begin() + 1, texts.end()), texts.end());
    return texts;
}

}  // namespace

std::vector<std::string> InTheCurrentLanguage(const std::string& words) {
    const std::shared_ptr<Localization> table = Game::localization;
    if (!table) {
        return {words};
    }

    // Scripts ask for the same few texts on every frame of a wait.
    static std::map<std::pair<Lang, std::string>, std::vector<std::string>> known;
    const auto [found, isNew] = known.try_emplace({table->currentLanguage, words});
    if (isNew) {
        found->second = Translate(*table, words);
    }
    return found->second;
}

}  // namespace vt
