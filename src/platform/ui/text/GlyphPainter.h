#pragma once

#include <array>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/render/Picture.h"
#include "platform/ui/text/Typefaces.h"

namespace vt {

/// The colour of an empty pixel. It is white, so that filtering gives letters no dark fringe.
inline constexpr ColorBytes kNoInk{255, 255, 255, 0};

struct GlyphRequest {
    static constexpr int kStepsPerPixel = 4;

    Glyph glyph;
    int sizeSteps = 0;
    /// How far the glyph's origin lies to the right of a pixel's corner.
    int shiftSteps = 0;
};

struct PaintedGlyph {
    Picture picture;
    int left = 0;  ///< pixels from the glyph's origin, y up
    int top = 0;
};

/// Turns glyphs into pixels. A font file is mapped into memory when it is first needed.
class GlyphPainter {
public:
    GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;
    ~GlyphPainter();

    /// The picture is empty for a glyph without ink.
    PaintedGlyph Paint(const GlyphRequest& request);

private:
    FT_Face Open(FaceFile file);

    FT_Library library = nullptr;
    std::array<FT_Face, kFaceFileNumbers> faces{};  ///< owned by the library
};

}  // namespace vt
