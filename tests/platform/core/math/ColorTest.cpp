/*
 * Checks colors as hex text, as bytes and as hue, saturation and value.
 */
#include <gmock/gmock.h>

#include "platform/core/math/Color.h"
#include "tests/support/Near.h"

namespace vt {
namespace {

TEST(Color, ReadsAndWritesHex) {
    // A short digit is doubled, so 3 becomes 0x33, which is 51 / 255 = 0.2.
    EXPECT_EQ(Color::FromText("#f30"), (Color{1, 0.2f, 0, 1}));
    EXPECT_EQ(Color::FromText("#0a1B2c").ToText(), "#0A1B2C");
    EXPECT_EQ(Color::FromText("#ff000080").ToBytes(), (ColorBytes{255, 0, 0, 128}));
    // Channels are clamped on writing, and alpha is added only when it is not full.
    EXPECT_EQ((Color{2, -1, 0.5f, 0}).ToText(), "#FF008000");
    // Signs, spaces and 0x have to be refused, though common number parsers accept them.
    for (const char* text : {"", "#", "ff0000", "#ff00", "#ff00zz", "#-12", "#0x1234", "#ff0000ff0", "# 12"}) {
        EXPECT_THROW(Color::FromText(text), std::invalid_argument) << text;
    }
}

TEST(Color, ConvertsToAndFromHsv) {
    struct Case {
        Color color;
        Hsv hsv;
    };
    // Hue is a fraction of a turn, and grey, which has none, reads as 0.
    for (const auto& [color, hsv] : {
             Case{{1, 0.5f, 0}, {1 / 12.f, 1, 1}},
             Case{{0.4f, 0.8f, 0.6f}, {5 / 12.f, 0.5f, 0.8f}},
             Case{{0.25f, 0, 0.5f}, {0.75f, 1, 0.5f}},
             Case{{1, 0, 0.5f}, {11 / 12.f, 1, 1}},
             Case{{0.3f, 0.3f, 0.3f}, {0, 0, 0.3f}},
             Case{kBlack, {0, 0, 0}},
         }) {
        const Hsv read = color.ToHsv();
        EXPECT_TRUE(Near(Vec3(read.hue, read.saturation, read.value), {hsv.hue, hsv.saturation, hsv.value}));
        EXPECT_TRUE(Near(Color::FromHsv(hsv), color));
        // A hue one whole turn lower is the same color.
        EXPECT_TRUE(Near(Color::FromHsv({hsv.hue - 1, hsv.saturation, hsv.value}), color));
    }
}

}  // namespace
}  // namespace vt
