#include "platform/ui/text/Segmenter.h"

#include <algorithm>
#include <array>
#include <span>

#include <fribidi.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "platform/core/text/IcuStatus.h"
#include "platform/core/text/Unicode.h"

namespace vt {
namespace {

Cluster::Kind KindOf(char32_t codePoint) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_LINE_BREAK)) {
        case U_LB_LINE_FEED:
        case U_LB_CARRIAGE_RETURN:
        case U_LB_NEXT_LINE:
        case U_LB_MANDATORY_BREAK:
            return Cluster::Kind::LineEnd;
        default:
            return IsWhiteSpace(codePoint) ? Cluster::Kind::Space : Cluster::Kind::Visible;
    }
}

bool HasKana(std::string_view text) {
    return std::ranges::any_of(ToCodePoints(text), [](char32_t codePoint) {
        const UBlockCode block = ublock_getCode(static_cast<UChar32>(codePoint));
        return block == UBLOCK_HIRAGANA || block == UBLOCK_KATAKANA;
    });
}

bool IsHangul(FriBidiChar codePoint) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_LINE_BREAK)) {
        case U_LB_H2:
        case U_LB_H3:
        case U_LB_JL:
        case U_LB_JV:
        case U_LB_JT:
            return true;
        default:
            return false;
    }
}

/// Korean is written with spaces between its words and wraps only there, but Unicode's rules let a line break
/// between any two syllables, as in Chinese. A word that mixes in Latin letters or digits stays whole too, and so
/// does one that carries its other particle in brackets, as "토큰은(는)" and "코인(으)로" do.
void KeepKoreanWordsWhole(std::span<Cluster> clusters, std::span<const FriBidiChar> leads) {
    const auto isLetter = [](FriBidiChar codePoint) { return u_isalnum(static_cast<UChar32>(codePoint)) != 0; };
    for (size_t i = 1; i < clusters.size(); ++i) {
        const FriBidiChar before = leads[i - 1];
        const FriBidiChar after = leads[i];
        const bool bracketedParticle = (IsHangul(before) && after == U'(') || (before == U')' && IsHangul(after));
        if (((IsHangul(before) || IsHangul(after)) && isLetter(before) && isLetter(after)) || bracketedParticle) {
            clusters[i].mayStartLine = false;
        }
    }
}

bool IsHan(FriBidiChar codePoint) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(codePoint), &status) == USCRIPT_HAN;
}

/// ICU's phrases now and then end inside a word, between a kanji and the hiragana that inflect it or tie it to
/// the next word ("出|そう", "獲得|しました", "名前|にして"). Hiragana after a kanji nearly always belong to it, so a
/// line never starts there.
void KeepJapaneseInflectionsWhole(std::span<Cluster> clusters, std::span<const FriBidiChar> leads) {
    for (size_t i = 1; i < clusters.size(); ++i) {
        if (IsHan(leads[i - 1]) && ublock_getCode(static_cast<UChar32>(leads[i])) == UBLOCK_HIRAGANA) {
            clusters[i].mayStartLine = false;
        }
    }
}

/// Words that ICU's phrases split although a reader takes each as one: the polite "ください" ("くだ|さい") and the verb
/// "受け取る" ("受け|取る"), which between them end most of the game's requests.
constexpr std::array<std::string_view, 2> kWholeJapaneseWords{"ください", "受け取"};

void KeepJapaneseWordsWhole(std::span<Cluster> clusters, std::string_view text) {
    for (const std::string_view word : kWholeJapaneseWords) {
        for (size_t found = text.find(word); found != std::string_view::npos; found = text.find(word, found + 1)) {
            auto inside = std::ranges::upper_bound(clusters, found, {}, &Cluster::offset);
            for (; inside != clusters.end() && inside->offset < found + word.size(); ++inside) {
                inside->mayStartLine = false;
            }
        }
    }
}

/// A paragraph reads in the direction of its first letter. `leads` has the first code point of each cluster.
void FindParagraphDirections(std::span<Cluster> clusters, std::span<const FriBidiChar> leads) {
    const int count = static_cast<int>(leads.size());
    std::vector<FriBidiCharType> types(count);
    fribidi_get_bidi_types(leads.data(), count, types.data());
    if (std::ranges::none_of(types, [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type); })) {
        return;
    }

    std::vector<FriBidiBracketType> brackets(count);
    fribidi_get_bracket_types(leads.data(), count, types.data(), brackets.data());
    std::vector<FriBidiLevel> levels(count);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()) == 0) {
        return;
    }

    for (int i = 0; i < count; ++i) {
        clusters[i].level = levels[i];
        clusters[i].paragraphLevel = FRIBIDI_DIR_TO_LEVEL(direction);
    }
}

void FindDirections(std::span<Cluster> clusters, std::span<const FriBidiChar> leads) {
    for (size_t start = 0, end = 1; end <= clusters.size(); ++end) {
        if (clusters[end - 1].kind == Cluster::Kind::LineEnd) {
            FindParagraphDirections(clusters.subspan(start, end - start), leads.subspan(start, end - start));
            start = end;
        }
    }
}

}  // namespace

struct Segmenter::Rules {
    std::unique_ptr<icu::BreakIterator> graphemes;
    std::unique_ptr<icu::BreakIterator> lines;
    /// Japanese may break between almost any two characters, but a line reads best when it breaks between phrases,
    /// which ICU finds by a model of the language. Only Japanese has kana, so the text itself tells when to use it.
    std::unique_ptr<icu::BreakIterator> japaneseLines;
};

Segmenter::Segmenter() : rules(std::make_unique<Rules>()) {
    IcuStatus status;
    rules->graphemes.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    rules->lines.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    rules->japaneseLines.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
    status.assertSuccess();
}

Segmenter::~Segmenter() = default;

std::vector<Cluster> Segmenter::Segment(const RichText& rich) {
    const std::string_view text = rich.text;
    IcuStatus status;
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), status));
    const bool japanese = HasKana(text);
    icu::BreakIterator& lines = japanese ? *rules->japaneseLines : *rules->lines;
    rules->graphemes->setText(source.getAlias(), status);
    lines.setText(source.getAlias(), status);
    status.assertSuccess();

    std::vector<Cluster> clusters;
    std::vector<FriBidiChar> leads;
    clusters.reserve(text.size() + 1);
    leads.reserve(text.size() + 1);

    uint32_t span = 0;
    int lineBreak = lines.first();
    for (int start = rules->graphemes->first(); start != icu::BreakIterator::DONE; start = rules->graphemes->next()) {
        size_t position = start;
        while (span + 1 < rich.spans.size() && rich.spans[span + 1].start <= position) {
            ++span;
        }
        while (lineBreak != icu::BreakIterator::DONE && lineBreak < start) {
            lineBreak = lines.next();
        }

        leads.push_back(position < text.size() ? NextCodePoint(text, position) : U'\n');
        clusters.push_back({.offset = static_cast<uint32_t>(start),
                            .span = span,
                            .kind = KindOf(leads.back()),
                            .mayStartLine = lineBreak == start});
    }

    KeepKoreanWordsWhole(clusters, leads);
    if (japanese) {
        KeepJapaneseInflectionsWhole(clusters, leads);
        KeepJapaneseWordsWhole(clusters, text);
    }
    FindDirections(clusters, leads);
    return clusters;
}

}  // namespace vt
