/*
 * Checks that glyph quads match the atlas pixels they point at, and that painted pictures have the
 * right colours and sizes. Typesetter lays the text out, GlyphAtlas turns the layout into quads
 * and draws missing glyphs into its picture, and CutOut copies a quad's pixels back out for
 * comparison. Quads must be used before the atlas next changes its generation, since their
 * coordinates refer to its present picture.
 */
#include <gtest/gtest.h>

#include "platform/core/text/Unicode.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/TextPainter.h"
#include "platform/ui/text/Typesetter.h"

namespace vt {
namespace {

class GlyphQuads : public testing::Test {
protected:
    TextLayout Centered(std::string_view text, float size) {
        return typesetter.LayOut(text, {.size = size, .align = TextAlign::Center}, {Vec2(-500), Vec2(500)});
    }

    // Texture coordinates run down the picture while box heights run up, so a quad's uv height is
    // negative and uv.max.y is its top row. Pasting at the negated corner brings that region to
    // (0, 0). The width serves for both directions, so the atlas must be square.
    static Picture CutOut(const GlyphAtlas& atlas, const GlyphQuad& quad) {
        const auto side = static_cast<float>(atlas.Pixels().width);
        Picture cut = Picture::Filled(RoundToInt(quad.uv.Width() * side), RoundToInt(-quad.uv.Height() * side), {});
        cut.Paste(atlas.Pixels(), -RoundToInt(quad.uv.min.x * side), -RoundToInt(quad.uv.max.y * side));
        return cut;
    }

    Typesetter typesetter;
};

TEST_F(GlyphQuads, PutOneTexelOnEachPixel) {
    GlyphAtlas atlas;
    for (const float scale : {0.72f, 1.44f}) {
        for (const GlyphQuad& quad : atlas.Quads(Centered("Drift 漂移 🏁", 27), scale)) {
            // Positions are in layout units; times the scale they must fall on whole pixels, or
            // the texels would be blended across neighbours.
            const Vec2 corner = quad.position.min * scale;
            EXPECT_LT(glm::distance(corner, glm::round(corner)), 0.01f);
            EXPECT_NEAR(quad.position.Width() * scale, CutOut(atlas, quad).width, 0.01);
            EXPECT_NEAR(quad.position.Height() * scale, CutOut(atlas, quad).height, 0.01);
        }
    }
}

TEST_F(GlyphQuads, CentreCapitalsChineseAndEmoji) {
    GlyphAtlas atlas;
    for (const char* text : {"H", "奖", "<b>赛</b>", "🙂"}) {
        EXPECT_NEAR(atlas.Quads(Centered(text, 100), 1).at(0).position.Center().y, 0, 3) << text;
    }
}

TEST_F(GlyphQuads, FadeTagsAndEmojiWithTheTextButDoNotTintThem) {
    const auto quads = GlyphAtlas().Quads(Centered("a<color=#00f>b</color>🙂", 20), 1, {1, 0, 0, 0.2f});

    ASSERT_EQ(quads.size(), 3u);
    // The alpha of 0.2 becomes 51 of 255 on all three, while the red reaches just the plain
    // letter: the tag keeps its blue and the emoji gets white.
    EXPECT_EQ(quads[0].color, (ColorBytes{255, 0, 0, 51}));
    EXPECT_EQ(quads[1].color, (ColorBytes{0, 0, 255, 51}));
    EXPECT_EQ(quads[2].color, (ColorBytes{255, 255, 255, 51}));
    EXPECT_TRUE(quads[2].isColorGlyph);
}

// A race shows its numbers at many sizes as they count and bounce; they share shelves rather than grow the atlas.
TEST_F(GlyphQuads, ShareShelvesAcrossNearSizesBeforeTheAtlasGrows) {
    GlyphAtlas atlas(1024);
    for (int size = 20; size <= 50; ++size) {
        atlas.Quads(Centered("0123456789 km/h", static_cast<float>(size)), 1);
    }
    // All 31 sizes of the string have to fit a side of 512, although the atlas was allowed 1024.
    EXPECT_EQ(atlas.Pixels().width, 512);
}

TEST_F(GlyphQuads, StayRightWhileTheAtlasGrowsAndStartsAfresh) {
    GlyphAtlas atlas(1024);
    const auto firstLook = CutOut(atlas, atlas.Quads(Centered("A", 100), 1)[0]);
    const int firstGeneration = atlas.Generation();

    // A copy that is kept up to date by dirty regions alone, as a texture is.
    Picture uploaded;
    for (char32_t character = U'一'; character < U'一' + 200; ++character) {
        // A is asked for each time along with a new character, so both must be valid in the same
        // picture, even if the atlas grows or is emptied during this very call.
        const auto quads = atlas.Quads(Centered("A" + FromCodePoints({&character, 1}), 100), 1);
        ASSERT_EQ(quads.size(), 2u);
        ASSERT_TRUE(CutOut(atlas, quads[0]) == firstLook);

        // Each new character changes the atlas, so there is a region to take. The first one also
        // covers the A drawn before the loop.
        const PixelRegion dirty = atlas.TakeDirtyRegion().value();
        Picture patch = Picture::Filled(dirty.width, dirty.height, {});
        patch.Paste(atlas.Pixels(), -dirty.x, -dirty.y);
        // After growth the copy starts blank, so the region must then cover everything the atlas
        // holds. After a fresh start it must cover what was wiped, or old glyphs would remain in
        // the copy.
        if (uploaded.width != atlas.Pixels().width) {
            uploaded = Picture::Filled(atlas.Pixels().width, atlas.Pixels().height, {});
        }
        uploaded.Paste(patch, dirty.x, dirty.y);
    }

    EXPECT_TRUE(uploaded == atlas.Pixels());
    // Two changes at least: one for growing and one for starting afresh.
    EXPECT_GE(atlas.Generation(), firstGeneration + 2);
    atlas.Quads(Centered("A", 100), 1);
    // A is still in the atlas, so asking for it again draws nothing.
    EXPECT_FALSE(atlas.TakeDirtyRegion());
    // A glyph too large for the whole atlas is left out rather than cut.
    EXPECT_TRUE(GlyphAtlas(32).Quads(Centered("A", 100), 1).empty());
}

TEST(TextPainter, StartsTheSecondColourAtASixteenBitIndex) {
    // The emoji takes two sixteen-bit units and the first H one, so index 3 is the second H.
    // Counted in whole characters, it would be 2.
    const Picture picture = TextPainter().Paint("🙂HH", 40, {1, 0, 0, 1}, SecondPart{3, {0, 0, 1, 1}});

    std::string colours;
    for (int x = 0; x < picture.width; ++x) {
        const ColorBytes pixel = picture.At(x, picture.height / 2);
        const char letter = pixel == ColorBytes{255, 0, 0, 255} ? 'r' : 'b';
        // Counts solid pixels without green, which skips blended edges, and adds a letter only
        // where the colour changes, so each H leaves one.
        if (pixel.a == 255 && pixel.g == 0 && !colours.ends_with(letter)) {
            colours += letter;
        }
    }
    EXPECT_EQ(colours, "rb");
}

TEST(TextPainter, KeepsPicturesWithinBounds) {
    TextPainter painter;

    EXPECT_FALSE(painter.Paint("", 40, kWhite).pixels.empty());
    EXPECT_LE(painter.Paint(std::string(5000, 'W'), 40, kWhite).width, TextPainter::kMaxSidePixels);
    EXPECT_EQ(painter.PaintInBox("hello there", 40, kWhite, 300, 60).pixels.size(), 300u * 60 * 4);
    // Sides below 1 are raised to 1, leaving a single pixel of four bytes.
    EXPECT_EQ(painter.PaintInBox("hello there", 40, kWhite, -3, 0).pixels.size(), 4u);
}

}  // namespace
}  // namespace vt
