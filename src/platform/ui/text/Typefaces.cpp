/*
 * Numbers the font files, so that a face can be turned into a file and the file's number into a
 * path. `FileOf` picks the nearest cut that the family has and flags what has to be imitated;
 * `PathOf` takes its number apart again.
 */
#include "platform/ui/text/Typefaces.h"

#include <array>

#include <fmt/format.h>

#include "platform/core/text/Strings.h"

namespace vt {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype";

// The values add up: bold and italic make 3, the index of the bold italic file.
enum Cut { kRegular = 0, kBold = 1, kItalic = 2, kCutCount = 4 };

struct Family {
    std::string_view name;
    /// Regular, bold, italic and bold italic, as far as the family has them.
    std::array<std::string_view, kCutCount> files;
};

// The rows are indexed by `Typeface`, so they have to follow its order.
constexpr std::array<Family, kTypefaceCount> kFamilies{{
    {"Noto Sans",
     {"noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf", "noto/NotoSans-Italic.ttf",
      "noto/NotoSans-BoldItalic.ttf"}},
    {"Noto Sans Arabic", {"noto/NotoSansArabic-Regular.ttf", "noto/NotoSansArabic-Bold.ttf"}},
    {"Noto Sans Symbols", {"noto/NotoSansSymbols-Regular.ttf", "noto/NotoSansSymbols-Bold.ttf"}},
    {"Noto Sans Symbols 2", {"noto/NotoSansSymbols2-Regular.ttf"}},
    {"WenQuanYi Micro Hei", {"wqy/wqy-microhei.ttc"}},
    {"Noto Sans Math", {"noto/NotoSansMath-Regular.ttf"}},
    {"Noto Color Emoji", {"noto/NotoColorEmoji.ttf"}},
}};
static_assert(kFaceFileNumbers == kTypefaceCount * kCutCount);

}  // namespace

FaceFile FileOf(Face face) {
    const int family = static_cast<int>(face.typeface);
    const bool takesBold = face.bold && !kFamilies[family].files[kBold].empty();
    const bool takesItalic = face.italic && !kFamilies[family].files[kItalic].empty();
    // Family 1 has bold but no italic, so a bold italic face gets file 1 * 4 + 1 = 5 and
    // `needsSlanting`. A family with both has to have the bold italic file too.
    return {.number = family * kCutCount + (takesBold ? kBold : kRegular) + (takesItalic ? kItalic : kRegular),
            .needsThickening = face.bold && !takesBold,
            .needsSlanting = face.italic && !takesItalic};
}

std::string PathOf(FaceFile file) {
    return fmt::format("{}/{}", kFontFolder, kFamilies[file.number / kCutCount].files[file.number % kCutCount]);
}

std::optional<Typeface> FindTypeface(std::string_view name) {
    for (int family = 0; family < kTypefaceCount; ++family) {
        if (EqualsIgnoringCase(kFamilies[family].name, name)) {
            return static_cast<Typeface>(family);
        }
    }
    return std::nullopt;
}

}  // namespace vt
