/*
 * Loads word lists as assets and masks their words in a text. Mask searches a lower-case copy and
 * writes asterisks into the original at the same indexes, so both must stay equally long. Since
 * the copy keeps its letters, a word that overlaps an earlier mask is still found.
 */
#include "platform/device/WordFilter.h"

#include <algorithm>

#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"
#include "platform/core/text/Unicode.h"
#include "platform/scene/content/Content.h"

namespace vt {
namespace {

constexpr char32_t kAsterisk = U'*';

bool IsLetter(char32_t lowerCase) {
    return lowerCase >= U'a' && lowerCase <= U'z';
}

bool IsLetterOrDigit(char32_t lowerCase) {
    return IsLetter(lowerCase) || (lowerCase >= U'0' && lowerCase <= U'9');
}

/// Whether a cut just before `index` would go through a word.
bool SplitsWord(std::u32string_view text, size_t index) {
    return index > 0 && index < text.size() && IsLetter(text[index - 1]) && IsLetter(text[index]);
}

/// `lowered` is the text in lower case, character for character.
void MaskWord(std::u32string& text, std::u32string_view lowered, std::u32string_view word, WordFilter::Match match) {
    const bool openStart = word.starts_with(kAsterisk);
    word.remove_prefix(openStart ? 1 : 0);
    const bool openEnd = word.ends_with(kAsterisk);
    word.remove_suffix(openEnd ? 1 : 0);

    // The search moves on by one character, so overlapping matches are found too. With "bad*" in
    // "bad12 ok", the match 0 to 3 grows to 5, which gives "***** ok".
    for (size_t found = lowered.find(word); found < lowered.size(); found = lowered.find(word, found + 1)) {
        size_t start = found;
        size_t end = found + word.size();
        while (openStart && start > 0 && IsLetterOrDigit(lowered[start - 1])) {
            --start;
        }
        while (openEnd && end < lowered.size() && IsLetterOrDigit(lowered[end])) {
            ++end;
        }
        // Tested on the widened range. Digits do not make a word here: "bad" is masked in "bad1"
        // but not in "badge", where the cut at 3 falls between two letters.
        if (match == WordFilter::Match::Anywhere || (!SplitsWord(lowered, start) && !SplitsWord(lowered, end))) {
            text.replace(start, end - start, end - start, kAsterisk);
        }
    }
}

}  // namespace

VT_CLASS(WordFilter, Asset, words);

std::vector<Ref<WordFilter>> WordFilter::All() {
    const std::string folder = std::string(kContentFolder) + "/";
    std::vector<Ref<WordFilter>> filters;
    // The key "words/global" is loaded as "global".
    for (const std::string& key : Content::Keys(folder)) {
        filters.push_back(Assets::Load<WordFilter>(key.substr(folder.size())));
    }
    return filters;
}

std::string WordFilter::Mask(std::string_view text, Match match) const {
    std::u32string masked = ToCodePoints(text);
    const std::u32string lowered = ToCodePoints(ToLower(text));
    for (const std::string& word : words) {
        MaskWord(masked, lowered, ToCodePoints(ToLower(word)), match);
    }
    return FromCodePoints(masked);
}

}  // namespace vt
