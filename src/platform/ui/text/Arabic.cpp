/*
 * Marks the lines of a text that hold Arabic letters to be read from the right, working line by
 * line between newlines.
 */
#include "platform/ui/text/Arabic.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "platform/core/text/Strings.h"
#include "platform/core/text/Unicode.h"

namespace vt {
namespace {

constexpr std::string_view kRightToLeftMark = "\u200F";

}  // namespace

bool HasArabicLetters(std::string_view text) {
    return std::ranges::any_of(ToCodePoints(text), [](UChar32 codePoint) {
        // The alphabetic test leaves out digits and punctuation, so a line with only Arabic
        // numerals is not marked.
        return u_isalpha(codePoint) && uscript_hasScript(codePoint, USCRIPT_ARABIC);
    });
}

std::string ShapeArabic(std::string_view text) {
    std::vector<std::string> lines = Split(text, "\n");
    for (std::string& line : lines) {
        if (HasArabicLetters(line) && !line.starts_with(kRightToLeftMark)) {
            line.insert(0, kRightToLeftMark);
        }
    }
    return Join(lines, "\n");
}

}  // namespace vt
