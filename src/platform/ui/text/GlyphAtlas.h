#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/Picture.h"
#include "platform/ui/text/TextLayout.h"

namespace vt {

class GlyphPainter;
struct GlyphRequest;

struct GlyphQuad {
    /// In the layout's space.
    Box2 position;
    /// The texture coordinates at `position.min` and `position.max`. As v is 0 at the picture's top row, which is its
    /// first, `uv.min.y` is the greater.
    Box2 uv;
    /// Multiplies the texture. For a colour glyph it is white, with the text's alpha.
    ColorBytes color;
    /// An emoji, which an outline or a gradient should leave alone.
    bool isColorGlyph = false;
};

/// Counted from a picture's top left corner.
struct PixelRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One picture that holds every glyph in use, so that all text can be drawn in one batch.
/// Letters are white in it, with their shape in the alpha. When it is full it grows, and at its limit it starts afresh.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int maxSidePixels = 2048);
    ~GlyphAtlas();

    /// Paints the glyphs that are new. Corners lie on whole pixels, so the text is crisp when the origin of the
    /// layout's space is drawn on one too. Colour tags replace `color`, but are faded by its alpha.
    std::vector<GlyphQuad> Quads(const TextLayout& layout, float pixelsPerUnit, Color color = kWhite);

    const Picture& Pixels() const { return picture; }

    /// Changes when a call of Quads makes the quads of earlier calls stale. The picture may then have a new size.
    int Generation() const { return generation; }

    /// What has changed in the picture since the last call, if anything: all of it in a new generation.
    std::optional<PixelRegion> TakeDirtyRegion();

private:
    struct Slot {
        PixelRegion region;
        int left = 0;  ///< pixels from the glyph's origin, y up
        int top = 0;
    };

    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    /// Stops, and gives false, at the first glyph that finds no room.
    bool AddQuads(const TextLayout& layout, float pixelsPerUnit, Color color, std::vector<GlyphQuad>& quads);
    const Slot* SlotFor(const GlyphRequest& request);
    std::optional<PixelRegion> Reserve(int width, int height);
    void Grow();
    void Clear();
    void BeginGeneration();
    void MarkDirty(const PixelRegion& region);

    int maxSidePixels;
    std::unique_ptr<GlyphPainter> painter;
    Picture picture;
    std::unordered_map<uint64_t, Slot> slots;
    std::vector<Shelf> shelves;
    std::optional<PixelRegion> dirty;
    int generation = 0;
};

}  // namespace vt
