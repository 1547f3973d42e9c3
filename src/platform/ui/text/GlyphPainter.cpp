/*
 * Renders single glyphs with FreeType into pictures of their own. Letters come from outlines,
 * thickened or slanted when their file needs it, and become white pixels whose alpha is the
 * coverage. Emoji start as coloured bitmaps and are scaled by averaging areas. Faces are opened on
 * first use and kept; each paint sets the size again and overwrites the face's glyph slot, so
 * pixels are copied out before returning.
 */
#include "platform/ui/text/GlyphPainter.h"

#include <algorithm>
#include <stdexcept>

#include FT_OUTLINE_H

#include "platform/core/math/Box2.h"
#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

// FreeType measures outlines in 64ths of a pixel, so a step of a quarter pixel is 16 units.
constexpr int kOutlineUnitsPerStep = 64 / GlyphRequest::kStepsPerPixel;
constexpr FT_Fixed kOne = 0x10000;
// Moves points sideways by a fifth of their height: one 10 pixels above the baseline goes 2 to the
// right, and the baseline stays in place.
constexpr FT_Matrix kSlant{.xx = kOne, .xy = kOne / 5, .yx = 0, .yy = kOne};

/// What a stroke gains in a made-up bold, in font sizes. Level strokes gain less, as dense characters stack many.
constexpr Vec2 kThickening{0.04f, 0.022f};

// Emboldening grows the outline to the right and upwards, so it is moved back by half to stay
// centred. At 16 pixels, or 1024 units, strokes gain 41 units across and 23 down.
void Thicken(FT_Outline& outline, FT_Pos size) {
    const FT_Pos across = RoundToInt(static_cast<float>(size) * kThickening.x);
    const FT_Pos down = RoundToInt(static_cast<float>(size) * kThickening.y);
    FT_Outline_EmboldenXY(&outline, across, down);
    FT_Outline_Translate(&outline, -across / 2, -down / 2);
}

PaintedGlyph PaintOutline(FT_Face face, FaceFile file, const GlyphRequest& request) {
    // Light hinting puts level strokes on pixel rows and leaves widths alone, so the layout holds at every scale.
    const FT_Pos size = FT_Pos{request.sizeSteps} * kOutlineUnitsPerStep;
    // Without a resolution FreeType assumes 72 dots per inch, which makes a point equal to a
    // pixel.
    if (FT_Set_Char_Size(face, 0, size, 0, 0) != 0 ||
        FT_Load_Glyph(face, request.glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    FT_GlyphSlot slot = face->glyph;
    if (file.needsThickening) {
        Thicken(slot->outline, size);
    }
    if (file.needsSlanting) {
        FT_Outline_Transform(&slot->outline, &kSlant);
    }
    // Changes to the outline must come before rendering, which turns it into a bitmap. A shift of
    // 3 steps is 48 units, three quarters of a pixel.
    FT_Outline_Translate(&slot->outline, FT_Pos{request.shiftSteps} * kOutlineUnitsPerStep, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) {
        return {};
    }

    const FT_Bitmap& coverage = slot->bitmap;
    Picture picture = Picture::Filled(static_cast<int>(coverage.width), static_cast<int>(coverage.rows), kNoInk);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Rows lie `pitch` bytes apart, which need not equal the width.
            picture.Set(x, y, {.a = coverage.buffer[y * coverage.pitch + x]});
        }
    }
    return {std::move(picture), slot->bitmap_left, slot->bitmap_top};
}

/// The mean over an area of a bitmap whose pixels are blue, green and red multiplied by alpha, and alpha.
ColorBytes MeanColor(const FT_Bitmap& bitmap, const Box2& area) {
    // Areas at the right and bottom can reach past the bitmap, because PaintEmoji rounds its size
    // up.
    const Box2 inside = area.Intersection({{0, 0}, {bitmap.width, bitmap.rows}});
    Vec4 sum;
    for (int y = static_cast<int>(inside.min.y); static_cast<float>(y) < inside.max.y; ++y) {
        for (int x = static_cast<int>(inside.min.x); static_cast<float>(x) < inside.max.x; ++x) {
            const Box2 part = inside.Intersection(Box2::FromSize({x, y}, {1, 1}));
            const uint8_t* pixel = &bitmap.buffer[y * bitmap.pitch + x * Picture::kBytesPerPixel];
            sum += Vec4(pixel[2], pixel[1], pixel[0], pixel[3]) * (part.Width() * part.Height() / 255);
        }
    }
    if (sum.w <= 0) {
        return kNoInk;
    }
    // Dividing by the summed alpha undoes the premultiplication. Alpha itself is averaged over the
    // full area, so one that lies half outside an opaque red bitmap gives pure red at half alpha.
    return Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / (area.Width() * area.Height())}.ToBytes();
}

/// Emoji come as bitmaps of one size.
PaintedGlyph PaintEmoji(FT_Face face, const GlyphRequest& request) {
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, request.glyph.index, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // A request of 128 steps, or 32 pixels, from bitmaps of 128 pixels per em gives 0.25, so each
    // new pixel averages a square of 4 by 4.
    const float scale = static_cast<float>(request.sizeSteps) /
                        static_cast<float>(GlyphRequest::kStepsPerPixel * face->size->metrics.y_ppem);
    const glm::ivec2 size = glm::ceil(Vec2(bitmap.width, bitmap.rows) * scale);
    Picture picture = Picture::Filled(size.x, size.y, kNoInk);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            picture.Set(x, y, MeanColor(bitmap, Box2::FromSize(Vec2(x, y) / scale, Vec2(1 / scale))));
        }
    }

    const Vec2 corner = Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top) * scale;
    return {std::move(picture), RoundToInt(corner.x), RoundToInt(corner.y)};
}

}  // namespace

GlyphPainter::GlyphPainter() {
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("Cannot start the font library");
    }
}

// Closing the library also closes the faces that were opened from it.
GlyphPainter::~GlyphPainter() {
    FT_Done_FreeType(library);
}

PaintedGlyph GlyphPainter::Paint(const GlyphRequest& request) {
    const FaceFile file = FileOf(request.glyph.face);
    if (request.glyph.face.typeface == Typeface::Emoji) {
        return PaintEmoji(Open(file), request);
    }
    return PaintOutline(Open(file), file, request);
}

FT_Face GlyphPainter::Open(FaceFile file) {
    FT_Face& face = faces[file.number];
    if (face == nullptr && FT_New_Face(library, PathOf(file).c_str(), 0, &face) != 0) {
        throw std::runtime_error("Cannot open the font " + PathOf(file));
    }
    return face;
}

}  // namespace vt
