/*
 * Times layout and glyph quads for a batch of labels, once with texts seen before and once with
 * new ones.
 */
#include <array>

#include <fmt/format.h>

#include "bench/Bench.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/Typesetter.h"

namespace vt::bench {
namespace {

constexpr int kLabels = 300;
// Mixes Latin, Chinese, colour markup and an emoji, with 60 labels of each wording.
constexpr std::array kWordings{"Level", "Collect your reward", "领取奖励", "<color=#ff0000>3</color> /", "🏁"};

const Measurement labels([] {
    Typesetter typesetter;
    GlyphAtlas atlas;
    const auto setLabels = [&](int firstNumber) {
        for (int i = 0; i < kLabels; ++i) {
            const std::string text = fmt::format("{} {}", kWordings[i % kWordings.size()], firstNumber + i);
            atlas.Quads(typesetter.LayOut(text, {.minSize = 16}, {{0, 0}, {280, 40}}), 1.44f);
        }
    };

    int number = 0;
    Report("text_300_known_labels_us", 1e6 * MedianSeconds(100, [&] { setLabels(0); }));
    // Moves on by 300 in each call, so numbers never repeat: 300 to 599, then 600 to 899.
    Report("text_300_new_labels_us", 1e6 * MedianSeconds(100, [&] { setLabels(number += kLabels); }));
});

}  // namespace
}  // namespace vt::bench
