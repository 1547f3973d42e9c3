/*
 * Turns a text into glyphs and advances measured in font sizes, so one result serves a text at
 * different sizes. `Shape` looks in `recent`, then in `older`, and shapes only when both miss.
 * Shaping splits the text into clusters, groups them into runs of one face and direction, and has
 * HarfBuzz fill the shared `buffer` for each run; the glyphs are copied out before the next run
 * clears it.
 */
#include "platform/ui/text/Shaper.h"

#include <algorithm>
#include <array>
#include <utility>

#include <unicode/uchar.h>

#include "platform/core/text/Unicode.h"

namespace vt {
namespace {

constexpr size_t kTextsPerRound = 1024;

/// In font sizes. A tab counts as a space.
constexpr float kTabAdvance = 0.26f;

constexpr std::array<Typeface, kTypefaceCount> kUsualOrder{
    Typeface::Sans,      Typeface::Arabic, Typeface::Symbols, Typeface::MoreSymbols,
    Typeface::EastAsian, Typeface::Math,   Typeface::Emoji};

// The three bytes in front have a fixed length, so they can't be confused with the text. Size,
// wrapping and alignment are left out because they don't change the shaping.
std::string KeyOf(std::string_view text, const TextStyle& style) {
    std::string key{static_cast<char>(style.font), static_cast<char>(style.fontStyle), style.richText};
    key += text;
    return key;
}

Face LookOf(const TextStyle& style, const TextSpan& span) {
    const bool both = style.fontStyle == FontStyle::BoldItalic;
    return {.bold = both || span.bold || style.fontStyle == FontStyle::Bold || style.font == Font::Heading,
            .italic = both || span.italic || style.fontStyle == FontStyle::Italic};
}

float ToFontSizes(hb_position_t steps) {
    return static_cast<float>(steps) / FontFiles::kStepsPerSize;
}

/// The index of the cluster that holds a byte of the text.
size_t ClusterAt(const ShapedText& shaped, uint32_t offset) {
    // A glyph may report a byte inside a cluster, so this takes the last cluster that starts at or
    // before it: with starts at 0, 2 and 5, byte 3 belongs to cluster 1.
    return std::ranges::upper_bound(shaped.clusters, offset, {}, &Cluster::offset) - shaped.clusters.begin() - 1;
}

/// A ligature is one glyph for several clusters. They share its width, so that a caret can stand inside it.
void ShareLigatureAdvances(std::span<Cluster> run) {
    for (size_t first = 0, end = 0; first < run.size(); first = end) {
        end = first + 1;
        while (end < run.size() && run[end].glyphCount == 0) {
            ++end;
        }

        // A glyph 0.9 wide that stands for three clusters leaves each with 0.3.
        const float share = run[first].advance / static_cast<float>(end - first);
        for (Cluster& cluster : run.subspan(first, end - first)) {
            cluster.advance = share;
        }

        // Glyphs are placed from the left end.
        if (run[first].IsRightToLeft()) {
            std::swap(run[first].firstGlyph, run[end - 1].firstGlyph);
            std::swap(run[first].glyphCount, run[end - 1].glyphCount);
        }
    }
}

}  // namespace

std::shared_ptr<const ShapedText> Shaper::Shape(std::string_view text, const TextStyle& style) {
    std::string key = KeyOf(text, style);
    if (const auto found = recent.find(key); found != recent.end()) {
        return found->second;
    }

    std::shared_ptr<const ShapedText> shaped;
    if (const auto found = older.find(key); found != older.end()) {
        shaped = found->second;
    } else {
        const RichText rich = style.richText ? RichText::Parse(text) : RichText{std::string(text)};
        shaped = std::make_shared<ShapedText>(ShapeAfresh(rich, style));
    }

    // At most 2048 texts are held, 1024 in each map. A text found in `older` is put into `recent`
    // as well, which carries it over the next swap.
    if (recent.size() >= kTextsPerRound) {
        older = std::exchange(recent, {});
    }
    recent.emplace(std::move(key), shaped);
    return shaped;
}

ShapedText Shaper::ShapeAfresh(const RichText& rich, const TextStyle& style) {
    ShapedText shaped{.clusters = segmenter.Segment(rich), .spans = rich.spans};
    shaped.glyphs.reserve(shaped.clusters.size());
    for (const Run& run : FindRuns(rich.text, style, shaped)) {
        ShapeRun(rich.text, run, shaped);
    }
    return shaped;
}

void Shaper::SetFallbacks(Font font, std::span<const std::string> typefaceNames) {
    std::vector<Typeface> order(kUsualOrder.begin(), kUsualOrder.end());
    auto next = std::next(order.begin());
    for (const std::string& name : typefaceNames) {
        // The search starts at `next`, so a name that is unknown, repeated or that of the first
        // typeface is skipped. Names that stand for `EastAsian` and then `Math` give Sans,
        // EastAsian, Math, Arabic, Symbols, MoreSymbols, Emoji.
        if (const auto named = std::find(next, order.end(), FindTypeface(name)); named != order.end()) {
            std::rotate(next, named, std::next(named));
            ++next;
        }
    }

    searchOrders[font] = std::move(order);
    // The keys don't hold the search order, so results kept from before would still show the old
    // typefaces.
    recent.clear();
    older.clear();
}

std::vector<Shaper::Run> Shaper::FindRuns(std::string_view text, const TextStyle& style, ShapedText& shaped) {
    const std::span<const Typeface> order = SearchOrder(style.font);
    std::vector<Run> runs;
    // The last cluster only marks the end of the text: its offset closes the one before it, and it
    // never joins a run. `ShapeRun` can therefore read the cluster at `run.end`.
    for (size_t i = 0; i + 1 < shaped.clusters.size(); ++i) {
        Cluster& cluster = shaped.clusters[i];
        const std::u32string grapheme =
            ToCodePoints(text.substr(cluster.offset, shaped.clusters[i + 1].offset - cluster.offset));
        // Control characters get no glyph, and leaving them out of the runs also ends the run
        // before them.
        if (cluster.kind == Cluster::Kind::LineEnd || u_isISOControl(static_cast<UChar32>(grapheme.front()))) {
            cluster.advance = cluster.kind == Cluster::Kind::Space ? kTabAdvance : 0;
            continue;
        }

        Face face = LookOf(style, shaped.spans[cluster.span]);
        face.typeface = files.TypefaceFor(grapheme, face, order).value_or(Typeface::Sans);
        if (face.typeface == Typeface::Emoji) {
            face = {Typeface::Emoji};
        }

        // The test of `end` against `i` also makes sure that a cluster precedes this one, so `i -
        // 1` is in range.
        const bool continuesRun = !runs.empty() && runs.back().end == i && runs.back().face == face &&
                                  shaped.clusters[i - 1].level == cluster.level;
        if (continuesRun) {
            ++runs.back().end;
        } else {
            runs.push_back({face, i, i + 1});
        }
    }
    return runs;
}

void Shaper::ShapeRun(std::string_view text, const Run& run, ShapedText& shaped) {
    const Cluster& first = shaped.clusters[run.first];
    const int length = static_cast<int>(shaped.clusters[run.end].offset - first.offset);

    // The whole text goes in as context, so that Arabic letters join across a change of weight.
    hb_buffer_clear_contents(buffer.get());
    // HarfBuzz numbers its clusters by byte offset in the whole text, not in the run, which is
    // what `ClusterAt` expects.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), first.offset, length);
    hb_buffer_set_direction(buffer.get(), first.IsRightToLeft() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Left open, the language would be the desktop's.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(files.Open(run.face), buffer.get(), nullptr, 0);

    TakeGlyphs(run, shaped);
    ShareLigatureAdvances(std::span(shaped.clusters).subspan(run.first, run.end - run.first));
}

void Shaper::TakeGlyphs(const Run& run, ShapedText& shaped) const {
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        Cluster& cluster = shaped.clusters[ClusterAt(shaped, infos[i].cluster)];
        if (cluster.glyphCount++ == 0) {
            cluster.firstGlyph = static_cast<uint32_t>(shaped.glyphs.size());
        }

        // Further glyphs of a cluster start from the advance gathered so far, so this has to come
        // before the advance grows: after a glyph 0.5 wide, the next is placed at 0.5.
        const Vec2 offset(cluster.advance + ToFontSizes(positions[i].x_offset), ToFontSizes(positions[i].y_offset));
        shaped.glyphs.push_back({{run.face, static_cast<uint16_t>(infos[i].codepoint)}, offset});
        cluster.advance += ToFontSizes(positions[i].x_advance);
        shaped.lacksGlyph |= infos[i].codepoint == 0;
    }
}

std::span<const Typeface> Shaper::SearchOrder(Font font) const {
    if (const auto found = searchOrders.find(font); found != searchOrders.end()) {
        return found->second;
    }
    return kUsualOrder;
}

}  // namespace vt
