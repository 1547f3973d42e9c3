/*
 * Checks pictures in memory: their way to PNG and back, the drawing of SVG, the errors for bad
 * input and the clipping of pastes. Expected pictures are built pixel by pixel and compared whole
 * where the result is exact, and single pixels are compared with a tolerance where a drawing is
 * smoothed.
 */
#include <gtest/gtest.h>

#include "platform/render/Picture.h"
#include "tests/support/TempFolder.h"

namespace vt {
namespace {

constexpr ColorBytes kClear{0, 0, 0, 0};
// A low alpha tells whether colours stay straight: 128 * 40 / 255 is stored as 20, which turns
// back into 127.5, so a detour through premultiplied bytes could change the green.
constexpr ColorBytes kFaintOrange{255, 128, 0, 40};

TEST(Picture, ComesBackFromPngUnchanged) {
    // Unequal sides and a single marked corner reveal swapped axes and flipped rows.
    Picture picture = Picture::Filled(3, 2, kClear);
    picture.Set(2, 0, kFaintOrange);
    const TempFolder folder;
    picture.SavePng(folder.Path() / "a.png");

    EXPECT_EQ(Picture::FromPng(picture.ToPng()), picture);
    EXPECT_EQ(Picture::LoadPng(folder.Path() / "a.png"), picture);
}

TEST(Picture, DrawsSvgAtAScaleWithTheTopRowFirstAndStraightAlpha) {
    constexpr std::string_view kSvg =
        R"(<svg width="20" height="10"><rect width="20" height="5" fill="#ff0000" opacity="0.5"/></svg>)";
    const Picture picture = Picture::FromSvg(kSvg, 2);

    ASSERT_EQ(picture.width, 40);
    ASSERT_EQ(picture.height, 20);
    // The rectangle covers rows 0 to 9 of 20 once doubled, so row 8 is painted and row 11 is
    // empty. Red stays near 255 at half opacity, where premultiplied colour would give about 128.
    EXPECT_NEAR(picture.At(38, 8).r, 255, 3);
    EXPECT_NEAR(picture.At(38, 8).a, 128, 3);
    EXPECT_EQ(picture.At(38, 11).a, 0);

    EXPECT_EQ(Picture::FromSvgOfWidth(kSvg, 40), picture);
    // A width of 7 out of 20 is a scale of 0.35, which makes the height 3.5, so both ways must
    // also round alike.
    EXPECT_EQ(Picture::FromSvgOfWidth(kSvg, 7), Picture::FromSvg(kSvg, 0.35f));
}

TEST(Picture, ReportsWhatItCannotReadOrWrite) {
    const Picture picture = Picture::Filled(8, 8, kFaintOrange);
    const Bytes png = picture.ToPng();
    const TempFolder folder;

    EXPECT_THROW(Picture::FromPng({}), MalformedDataError);
    // Half of the bytes still begin with a valid PNG signature, so the error has to come from the
    // data that is cut off.
    EXPECT_THROW(Picture::FromPng(ByteView(png).first(png.size() / 2)), MalformedDataError);
    EXPECT_THROW(Picture::FromSvg(""), MalformedDataError);
    EXPECT_THROW(Picture::FromSvg("no drawing"), MalformedDataError);
    EXPECT_THROW(Picture::FromSvgOfWidth("no drawing", 10), MalformedDataError);
    EXPECT_THROW(Picture::LoadPng(folder.Path() / "absent.png"), std::runtime_error);
    EXPECT_THROW(picture.SavePng(folder.Path() / "absent/a.png"), std::runtime_error);
}

TEST(Picture, PastesOnlyWhatFallsInside) {
    Picture picture = Picture::Filled(3, 3, kClear);
    Picture expected = picture;
    expected.Set(0, 2, kFaintOrange);

    // Covers columns -1 and 0 and rows 2 and 3, of which (0, 2) alone lies inside. The second
    // paste starts at column 3, just past the edge, and must not run on into the next row.
    picture.Paste(Picture::Filled(2, 2, kFaintOrange), -1, 2);
    picture.Paste(Picture::Filled(2, 2, kFaintOrange), 3, 0);
    EXPECT_EQ(picture, expected);
}

}  // namespace
}  // namespace vt
