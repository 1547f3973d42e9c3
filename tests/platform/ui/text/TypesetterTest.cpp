#include <gmock/gmock.h>

#include "platform/ui/text/Arabic.h"
#include "platform/ui/text/Typesetter.h"

namespace vt {
namespace {

using testing::ElementsAre;

constexpr Box2 kRoomy{{0, 0}, {1000, 1000}};

class Typesetting : public testing::Test {
protected:
    TextLayout LayOut(std::string_view text, Vec2 boxSize = kRoomy.max) {
        return typesetter.LayOut(text, style, Box2::FromSize({}, boxSize));
    }

    float WidthOf(std::string_view text) { return typesetter.PreferredSize(text, style).x; }

    /// The glyphs of each line, from the top down.
    static std::vector<std::vector<Glyph>> LinesOf(const TextLayout& layout) {
        // Glyphs of one line share a baseline. Since y points up, the greatest comes first, which
        // is the top line. Positions along the line are dropped, so lines compare equal however
        // they are aligned.
        std::map<float, std::vector<Glyph>, std::greater<>> byBaseline;
        for (const PlacedGlyph& placed : layout.glyphs) {
            byBaseline[placed.origin.y].push_back(placed.glyph);
        }

        std::vector<std::vector<Glyph>> lines;
        for (const auto& [baseline, glyphs] : byBaseline) {
            lines.push_back(glyphs);
        }
        return lines;
    }

    Typesetter typesetter;
    TextStyle style{.size = 20};
};

TEST(RichText, ObeysPairedTagsAndShowsTheRest) {
    // Tags match whatever their case. A tag without its partner, or with a value that can't be
    // used, is shown as text. Where two pairs cross, the one closed first counts: b works and both
    // i tags are shown.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<I>b</i></B>", "ab"},
        {"<color=#ff0000ff>3</color>/5", "3/5"},
        {"1 < 2 > 0 <3 <>", "1 < 2 > 0 <3 <>"},
        {"<<b>a</b>", "<a"},
        {"<b>open", "<b>open"},
        {"shut</b>", "shut</b>"},
        {"<b><i>crossed</b></i>", "<i>crossed</i>"},
        {"<color=#ggg>a</color>", "<color=#ggg>a</color>"},
        {"<size=1e9>a</size>", "<size=1e9>a</size>"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(RichText::Parse(markup).text, shown);
    }
}

TEST_F(Typesetting, TagsNestAndCanBeSwitchedOff) {
    const char* text = "<color=#f00>a<size=40><b>b</b></size>c</color>d";
    const TextLayout layout = LayOut(text);

    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_TRUE(layout.glyphs[1].glyph.face.bold);
    EXPECT_EQ(layout.glyphs[1].size, 40);
    EXPECT_EQ(layout.glyphs[2].size, 20);
    EXPECT_EQ(layout.glyphs[2].color, (ColorBytes{255, 0, 0, 255}));
    EXPECT_FALSE(layout.glyphs[3].color);
    // The larger letter sets the height of the whole line, 40 * 1.25 = 50.
    EXPECT_FLOAT_EQ(layout.bounds.Height(), 50);

    style.richText = false;
    // With tags off every character is shown, and since the text is all ASCII, strlen counts them.
    EXPECT_EQ(LayOut(text).glyphs.size(), strlen(text));
}

TEST_F(Typesetting, FindsOneGlyphForEachScriptAndEmojiSequence) {
    const std::pair<const char*, Typeface> cases[] = {
        {"ľ", Typeface::Sans},       {"Ж", Typeface::Sans},        {"7", Typeface::Sans},
        {"漂", Typeface::EastAsian}, {"の", Typeface::EastAsian},  {"한", Typeface::EastAsian},
        {"ع", Typeface::Arabic},     {"✓", Typeface::MoreSymbols}, {"⚡", Typeface::Emoji},
        {"❤️", Typeface::Emoji},      {"👍🏽", Typeface::Emoji},    {"👨‍👩‍👧", Typeface::Emoji},
        {"🇸🇰", Typeface::Emoji},
    };
    for (const auto& [text, typeface] : cases) {
        const TextLayout layout = LayOut(text);
        ASSERT_EQ(layout.glyphs.size(), 1u) << text;
        EXPECT_EQ(layout.glyphs[0].glyph.face.typeface, typeface) << text;
        EXPECT_FALSE(layout.lacksGlyph) << text;
    }

    // The private-use character U+10FFFD has no glyph in these fonts. Control characters, a
    // zero-width space, a wide space and broken UTF-8 bytes don't count as lacking one.
    EXPECT_TRUE(LayOut("a\U0010FFFD").lacksGlyph);
    EXPECT_FALSE(LayOut("a\tb\r\n\x01\u200B\u3000\xFF\xE6").lacksGlyph);
}

TEST_F(Typesetting, NamedFallbacksComeFirst) {
    // Shows that the star comes from elsewhere by default, so the change below is due to the named
    // fallbacks.
    ASSERT_EQ(LayOut("★").glyphs[0].glyph.face.typeface, Typeface::MoreSymbols);
    typesetter.SetFallbacks(Font::Main, std::vector<std::string>{"My Font", "WenQuanYi Micro Hei"});
    EXPECT_EQ(LayOut("★").glyphs[0].glyph.face.typeface, Typeface::EastAsian);
}

TEST_F(Typesetting, WrapsWhereEachScriptAllows) {
    struct Case {
        const char* text;
        const char* widest;
        const char* lines;
    };
    for (const auto& [text, widest, lines] : {
             Case{"one two  three", "one two", "one two\nthree"},
             Case{"wwwww", "ww", "ww\nww\nw"},
             Case{"极速漂移比赛", "极速漂移", "极速漂移\n比赛"},
             Case{"极速漂移。赛", "极速漂移", "极速漂\n移。赛"},
             Case{"سلام عالم", "سلام ع", "سلام\nعالم"},
             // Korean wraps between words only, also where a word mixes in Latin letters.
             Case{"경기를 시작합니다", "경기를 시작", "경기를\n시작합니다"},
             Case{"보상을 VIP카드로", "보상을 VIP", "보상을\nVIP카드로"},
             Case{"남은 토큰은(는) 코인(으)로", "남은 토큰은(", "남은\n토큰은(는)\n코인(으)로"},
             // Japanese wraps between phrases, and never before a closing mark.
             Case{"レースを始める", "レースを始", "レースを\n始める"},
             Case{"ストリートカーをレベル3にする", "ストリートカーをレベ", "ストリートカーを\nレベル3にする"},
             Case{"タスクが登場。", "タスクが登場", "タスクが\n登場。"},
             // Nor between a kanji and the hiragana that inflect it, where ICU's phrases sometimes end.
             Case{"ベストタイムを出そう！", "ベストタイムを出そ", "ベストタイムを\n出そう！"},
             Case{"報酬を獲得しました", "報酬を獲得し", "報酬を\n獲得しました"},
             // Nor inside a word that ICU's phrases split.
             Case{"先に報酬を受け取ってください。", "先に報酬を受け", "先に報酬を\n受け取って\nください。"},
         }) {
        // The box is exactly as wide as the stretch named in widest, so a break before its end is
        // due to the script's rules and not to lack of room. For the full stop, 移 would still fit
        // the first line but moves down, because the mark may not start a line.
        const TextLayout wrapped = LayOut(text, {WidthOf(widest), 1000});
        EXPECT_EQ(LinesOf(wrapped), LinesOf(LayOut(lines))) << text;
        EXPECT_FALSE(wrapped.overflows) << text;
    }
}

TEST_F(Typesetting, AlignsToNinePlaces) {
    // Two Chinese characters of size 20 take 40 by 25.
    const std::pair<TextAlign, Vec2> cases[] = {
        {TextAlign::TopLeft, {-50, 25}},     {TextAlign::Top, {-20, 25}},       {TextAlign::TopRight, {10, 25}},
        {TextAlign::Left, {-50, -12.5}},     {TextAlign::Center, {-20, -12.5}}, {TextAlign::Right, {10, -12.5}},
        {TextAlign::BottomLeft, {-50, -50}}, {TextAlign::Bottom, {-20, -50}},   {TextAlign::BottomRight, {10, -50}},
    };
    for (const auto& [align, corner] : cases) {
        style.align = align;
        EXPECT_EQ(typesetter.LayOut("漂移", style, {{-50, -50}, {50, 50}}).bounds, Box2::FromSize(corner, {40, 25}));
    }
}

TEST_F(Typesetting, LinesRunDownwardsWithEitherSignOfSpacing) {
    const auto expected = LinesOf(LayOut("a\nb"));
    for (const float spacing : {2, -2}) {
        style.lineSpacing = spacing;
        EXPECT_EQ(LinesOf(LayOut("a\nb")), expected);
        // Spacing multiplies the step between lines, not the first line's own height: 25 + 2 * 25
        // = 75, with the sign ignored.
        EXPECT_FLOAT_EQ(typesetter.PreferredSize("a\nb", style).y, 75);
    }
}

TEST_F(Typesetting, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    const float halfWidth = WidthOf("Championship") / 2;
    // A minimum size switches the fitting on; the style's size of 20 is then the upper limit.
    style.minSize = 8;

    // Four characters need 4 * 20 = 80. The size stays at 20 although the line measures 25 and the
    // box is 20 high.
    EXPECT_EQ(LayOut("极速漂移", {80, 20}).size, 20);
    // 62 / 4 = 15.5, rounded down to a whole size.
    EXPECT_EQ(LayOut("极速漂移", {62, 20}).size, 15);
    // The word could be broken at size 20 in so tall a box, but it is shrunk to half the size to
    // stay whole.
    EXPECT_EQ(LayOut("Championship", {halfWidth, 1000}).size, 10);
    EXPECT_FALSE(LayOut("极速漂移", {32, 10}).overflows);
    // At the minimum of 8 the text needs 4 * 8 = 32 by 10, so with 31 it stays at 8 and reports
    // the overflow.
    EXPECT_TRUE(LayOut("极速漂移", {31, 10}).overflows);
    EXPECT_EQ(LayOut("极速漂移", {31, 10}).size, 8);
}

TEST_F(Typesetting, ReportsOverflowAndCanCutItShort) {
    EXPECT_FALSE(LayOut("", {0, 0}).overflows);
    EXPECT_TRUE(LayOut("abc", {-5, -5}).overflows);
    // Three of the six characters fit a line, and the second line overflows the height of 25
    // without being cut off.
    EXPECT_EQ(LayOut("极速漂移比赛", {60, 25}).lineCount, 2);

    style.overflow = TextOverflow::Ellipsis;
    for (const bool wrap : {true, false}) {
        style.wrap = wrap;
        const TextLayout cut = LayOut("极速漂移比赛", {60, 25});
        EXPECT_TRUE(cut.overflows);
        // The ellipsis needs room too, so two characters stay in front of it and not three. The
        // overflow is still reported.
        EXPECT_EQ(LinesOf(cut), LinesOf(LayOut("极速…")));
    }
}

TEST_F(Typesetting, ArabicIsJoinedAndOrderedOnceHoweverOftenItIsReadied) {
    const std::string readied = ShapeArabic("VIP عمل 12");
    // Text may pass through shaping twice on its way to the screen; a second pass must not turn it
    // round again.
    EXPECT_EQ(ShapeArabic(readied), readied);
    EXPECT_EQ(ShapeArabic("12 / 20"), "12 / 20");
    EXPECT_FALSE(HasArabicLetters("漂 abc ١٢"));

    // From the left: the number, the word from its end, then the name.
    const std::vector<Caret> carets = typesetter.Carets(readied, style, kRoomy);
    // The ten characters typed would give 11 carets. The readied text has one character more, in
    // front, so the name starts at index 1, the word at 5 and the number at 9.
    ASSERT_EQ(carets.size(), 12u);
    std::vector<float> edges;
    for (const int index : {9, 10, 7, 6, 5, 1, 2, 3}) {
        edges.push_back(carets[index].bottom.x);
    }
    EXPECT_TRUE(std::ranges::is_sorted(edges));

    const Glyph joined = LayOut("عمل").glyphs[1].glyph;
    // Between two letters م takes its joined form, unlike the letter alone, and a colour tag
    // around it must not break the join.
    EXPECT_NE(joined, LayOut("م").glyphs[0].glyph);
    EXPECT_EQ(LayOut("ع<color=#f00>م</color>ل").glyphs[1].glyph, joined);
}

TEST_F(Typesetting, AnArabicLineKeepsItsNumbersWholeAndInTheirPlaces) {
    const auto fromTheLeft = [this](std::string_view text) {
        std::vector<PlacedGlyph> placed = LayOut(text).glyphs;
        // Glyphs come in an order that need not be the one on the screen, so they are sorted by x
        // before comparing.
        std::ranges::sort(placed, {}, [](const PlacedGlyph& glyph) { return glyph.origin.x; });
        std::vector<Glyph> glyphs;
        std::ranges::transform(placed, std::back_inserter(glyphs), &PlacedGlyph::glyph);
        return glyphs;
    };

    // A price that a placeholder puts first is read first, so it stands at the right, its digits still from the left.
    const std::vector<Glyph> price = fromTheLeft("$10.99");
    const std::vector<Glyph> line = fromTheLeft("$10.99 / أسبوع");
    ASSERT_GT(line.size(), price.size());
    // Compared from the right end backwards: the price must stand last on the line with its own
    // digits still in order.
    EXPECT_TRUE(std::equal(price.rbegin(), price.rend(), line.rbegin()));
    EXPECT_EQ(line.front().face.typeface, Typeface::Arabic);

    // A count after the word stands at its left: "Stars: 3/9".
    const std::vector<Glyph> count = fromTheLeft("3/9");
    const std::vector<Glyph> stars = fromTheLeft("النجوم: 3/9");
    EXPECT_TRUE(std::equal(count.begin(), count.end(), stars.begin()));
    EXPECT_EQ(stars.back().face.typeface, Typeface::Arabic);
}

TEST_F(Typesetting, CaretsStandBetweenGraphemesAndAfterTrailingSpaces) {
    const std::vector<Caret> carets = typesetter.Carets("漂👍🏽\nfi ", style, kRoomy);
    std::vector<size_t> offsets;
    std::ranges::transform(carets, std::back_inserter(offsets), &Caret::offset);

    // Offsets count bytes: 3 for the Chinese character, 8 for the thumb with its skin tone, then
    // one each for the line break, f, i and the space. No caret falls inside the emoji.
    ASSERT_THAT(offsets, ElementsAre(0, 3, 11, 12, 13, 14, 15));
    EXPECT_EQ(carets[1].bottom, Vec2(20, 975));
    EXPECT_EQ(carets[3].bottom, Vec2(0, 950));
    // Even if f and i are drawn as one glyph, there must be a caret between them, and the trailing
    // space moves the last one on.
    for (const int index : {4, 5, 6}) {
        EXPECT_GT(carets[index].bottom.x, carets[index - 1].bottom.x);
    }
    // A point above the text counts for the top line, where x = 18 is nearest to the caret at 20.
    // In the next check y = 970 lies in the second line, between 950 and 975, so its last caret is
    // taken.
    EXPECT_EQ(NearestCaret(carets, {18, 2000}).offset, 3u);
    EXPECT_EQ(NearestCaret(carets, {45, 970}).offset, 15u);
    // An empty text still has one place for the caret to stand.
    EXPECT_EQ(typesetter.Carets("", style, kRoomy).size(), 1u);
}

}  // namespace
}  // namespace vt
