/*
 * Checks the string helpers on text in many scripts, on broken encodings and on empty input. Text
 * is held as UTF-8, while lengths and cuts are counted either in UTF-16 units or in graphemes,
 * depending on the function. Broken text is repaired with replacement characters, but damaged
 * Base64 throws and damaged URL escapes pass through unchanged.
 */
#include <gmock/gmock.h>

#include "platform/core/text/Base64.h"
#include "platform/core/text/Collation.h"
#include "platform/core/text/Graphemes.h"
#include "platform/core/text/Strings.h"
#include "platform/core/text/Unicode.h"
#include "platform/core/text/UrlEscape.h"

namespace vt {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitReplaceAndTrimMindTheEnds) {
    // A separator at either end yields an empty piece there, so n separators give n + 1 pieces
    // unless empty ones are dropped.
    EXPECT_THAT(Split("___a___", "___"), ElementsAre("", "a", ""));
    EXPECT_THAT(Split("", "$"), ElementsAre(""));
    EXPECT_THAT(Split("a,,b,", ",", EmptyPieces::Drop), ElementsAre("a", "b"));
    // The inserted text is not searched again; otherwise replacing a by aa would never end.
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    // In UTF-8 the letter à ends in the byte A0, which is also the code of the no-break space, so
    // trimming must go by whole characters.
    EXPECT_EQ(Trim("\u3000 a à\r\n"), "a à");
    EXPECT_TRUE(IsBlank(" \t"));
}

TEST(Strings, CaseCoversEveryScript) {
    EXPECT_EQ(ToUpper("lang_ié車"), "LANG_IÉ車");
    EXPECT_EQ(ToLower("ДРИФТ"), "дрифт");
    // The second word ends in the final form of sigma, which plain lower-casing of Σ need not
    // produce, so the comparison has to fold both forms together.
    EXPECT_TRUE(EqualsIgnoringCase("ΟΔΟΣ", "οδος"));
    EXPECT_FALSE(EqualsIgnoringCase("é", "e"));
}

TEST(Unicode, CountsAndCutsInSixteenBitUnits) {
    const std::string text = "a車🏁b";
    EXPECT_EQ(ToUtf16(text), u"a車🏁b");
    EXPECT_EQ(FromUtf16(u"a車🏁b"), text);
    // The flag lies outside the 16-bit range and counts as two units: 1 + 1 + 2 + 1 = 5.
    EXPECT_EQ(Utf16Length(text), 5u);
    EXPECT_EQ(Utf16Substring(text, 1, 3), "車🏁");
    // Three units would end in the middle of the flag's surrogate pair, so the half that fits is
    // left out.
    EXPECT_EQ(Utf16Substring(text, 0, 3), "a車");
    EXPECT_EQ(Utf16Substring(text, 3), "🏁b");
    EXPECT_EQ(Utf16Substring(text, 9, 9), "");
}

TEST(Unicode, BrokenSequencesBecomeReplacementCharacters) {
    // The two last bytes begin a three-byte character and together become one replacement. In the
    // next case neither byte can start a character, so each gets its own.
    EXPECT_EQ(ToCodePoints("\xFFz\xE8\xBB"), U"\uFFFDz\uFFFD");
    EXPECT_EQ(ToCodePoints("\xC0\xAF"), U"\uFFFD\uFFFD");
    EXPECT_EQ(FromUtf16(std::u16string{0xDC00, u'z', 0xD800}), "\uFFFDz\uFFFD");
    EXPECT_EQ(FromCodePoints(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
    EXPECT_EQ(GraphemeCount("\xFFz\xE8\xBB"), 3u);
}

TEST(Graphemes, ANameIsNeverCutInsideWhatLooksLikeOneCharacter) {
    // Four graphemes: a letter with a combining accent, a flag of two code points, two emoji tied
    // by a joiner, and x.
    const std::string name = "e\u0301🇳🇴👩\u200D🔧x";
    EXPECT_EQ(GraphemeCount(name), 4u);
    EXPECT_EQ(FirstGraphemes(name, 2), "e\u0301🇳🇴");
    EXPECT_EQ(FirstGraphemes(name, 20), name);
    EXPECT_EQ(GraphemeCount({}), 0u);
}

TEST(Collation, OrdersAsADictionary) {
    // Digits compare one by one and not as whole numbers, so 1.10 comes before 1.9.
    for (const auto& [first, second] :
         {std::pair{"apex", "Brake"}, {"école", "engine"}, {"", "0"}, {"1.10", "1.9"}, {"2.3.17(17)", "2.3.9(9)"}}) {
        EXPECT_EQ(Collate(first, second), -1) << first;
        EXPECT_EQ(Collate(second, first), 1) << first;
    }
    EXPECT_EQ(Collate({}, ""), 0);
}

TEST(Base64, PadsEveryLengthAndRejectsDamage) {
    for (const auto& [plain, encoded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(ToText(FromBase64(encoded)), plain);
    }
    EXPECT_EQ(ToText(FromBase64(" Zm\r\n8=\n")), "fo");
    // In turn: missing padding, too much padding, padding alone, data after padding, the URL
    // variant of the alphabet, and a byte outside ASCII.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm-_", "Zm9\xFF"}) {
        EXPECT_THROW(FromBase64(text), MalformedDataError) << text;
    }
}

TEST(UrlEscape, ANameCannotBreakOutOfItsParameter) {
    EXPECT_EQ(UrlEscape("A b&c=+é~"), "A%20b%26c%3D%2B%C3%A9~");
    EXPECT_EQ(UrlUnescape("A+b%26%2b%C3%a9"), "A b&+é");
    // An escape without two hexadecimal digits stays as it was written, even at the end of the
    // text.
    EXPECT_EQ(UrlUnescape("%zz%-1%4g%4"), "%zz%-1%4g%4");
}

}  // namespace
}  // namespace vt
