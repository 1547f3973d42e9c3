/*
 * Turns laid-out text into textured quads, keeping painted glyphs packed in one square picture for
 * reuse. For each placed glyph, a rounded size and a shift within the pixel form a key; a known
 * key gives its stored slot, and a new one is painted, given room on a shelf and pasted in. When
 * room runs out, the picture grows or is emptied and the whole text is started again, since
 * texture coordinates depend on the picture's size. Changed pixels gather in one dirty rectangle
 * until it is taken.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/core/math/Scalar.h"
#include "platform/ui/text/GlyphPainter.h"

namespace vt {
namespace {

constexpr int kFirstSidePixels = 512;
/// Keeps filtering from reading a neighbour.
constexpr int kGapPixels = 1;
/// Shelf heights are multiples of this, so that glyphs of about one height share a shelf.
constexpr int kShelfStepPixels = 4;
/// A glyph may go on the shortest shelf with room up to this many times its own height, rather than open one of its
/// own: sizes of text vary, and an atlas that grows takes four times the memory on both sides of the device.
constexpr float kMostShelfSlack = 1.5f;

/// Larger glyphs are painted at this size and stretched.
constexpr float kLargestSizePixels = 256;
/// Below this size, letters look unevenly spaced unless they can start inside a pixel.
constexpr float kFinePlacingBelowPixels = 40;

constexpr int kStepsPerPixel = GlyphRequest::kStepsPerPixel;

/// How a glyph is painted, and where that picture goes.
struct PixelPlacing {
    GlyphRequest request;
    Vec2 origin;  ///< whole pixels
    float stretch = 1;
};

// Sizes are rounded to quarter pixels, so that nearly equal ones share a picture. A size of 300
// pixels is requested as 256, which is 1024 steps, and stretched by 300 / 256. However small the
// text, the request is at least one step.
PixelPlacing PlaceOnPixels(const PlacedGlyph& placed, float pixelsPerUnit) {
    const float size = placed.size * pixelsPerUnit;
    const Vec2 origin = placed.origin * pixelsPerUnit;
    PixelPlacing placing{
        .request = {placed.glyph, std::max(1, RoundToInt(std::min(size, kLargestSizePixels) * kStepsPerPixel))},
        .origin = glm::floor(origin + 0.5f),
        .stretch = std::max(1.f, size / kLargestSizePixels)};

    const Typeface typeface = placed.glyph.face.typeface;
    if (size < kFinePlacingBelowPixels && (typeface == Typeface::Sans || typeface == Typeface::Arabic)) {
        // Rounding to a step comes before taking the floor, so that the shift stays within 0 to 3
        // and a full pixel carries over: 10.3 becomes pixel 10 with shift 1, while 10.9 becomes
        // pixel 11 with shift 0.
        const float nearestStep = Round(origin.x * kStepsPerPixel) / kStepsPerPixel;
        placing.origin.x = std::floor(nearestStep);
        placing.request.shiftSteps = RoundToInt((nearestStep - placing.origin.x) * kStepsPerPixel);
    }
    return placing;
}

// The fields fill eight bytes without padding, which the cast to an integer needs. Narrowing loses
// nothing, as PlaceOnPixels keeps the shift below 4 and the size within 1024 steps.
uint64_t KeyOf(const GlyphRequest& request) {
    const struct {
        Face face;
        uint8_t shiftSteps;
        uint16_t index;
        uint16_t sizeSteps;
    } packed{request.glyph.face, static_cast<uint8_t>(request.shiftSteps), request.glyph.index,
             static_cast<uint16_t>(request.sizeSteps)};
    return std::bit_cast<uint64_t>(packed);
}

Box2 UvOf(const PixelRegion& region, const Picture& picture) {
    const Vec2 size(picture.width, picture.height);
    return {Vec2(region.x, region.y + region.height) / size, Vec2(region.x + region.width, region.y) / size};
}

// Alphas multiply as fractions of 255: a tag at 128 in a text at 128 gives 128 * 128 / 255 = 64. A
// colour glyph takes only that alpha, so its own colours are not tinted.
ColorBytes ColorOf(const PlacedGlyph& placed, ColorBytes textColor, bool isColorGlyph) {
    ColorBytes color = textColor;
    if (placed.color) {
        color = *placed.color;
        color.a = static_cast<uint8_t>(color.a * textColor.a / 255);
    }
    return isColorGlyph ? ColorBytes{.a = color.a} : color;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int maxSidePixels) : maxSidePixels(maxSidePixels), painter(std::make_unique<GlyphPainter>()) {
    const int side = std::min(kFirstSidePixels, maxSidePixels);
    picture = Picture::Filled(side, side, kNoInk);
    BeginGeneration();
}

GlyphAtlas::~GlyphAtlas() = default;

std::vector<GlyphQuad> GlyphAtlas::Quads(const TextLayout& layout, float pixelsPerUnit, Color color) {
    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size());

    // A text that does not fit even an empty atlas is drawn as far as it does.
    bool cleared = false;
    // Growth repeats up to the limit, then a single clearing is allowed. If the text fails again
    // after that, the loop ends with the quads made before the failing glyph still in the list.
    while (!AddQuads(layout, pixelsPerUnit, color, quads) && !cleared) {
        quads.clear();
        if (picture.width < maxSidePixels) {
            Grow();
        } else {
            Clear();
            cleared = true;
        }
    }
    return quads;
}

std::optional<PixelRegion> GlyphAtlas::TakeDirtyRegion() {
    return std::exchange(dirty, std::nullopt);
}

bool GlyphAtlas::AddQuads(const TextLayout& layout, float pixelsPerUnit, Color color, std::vector<GlyphQuad>& quads) {
    const ColorBytes textColor = color.ToBytes();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const PixelPlacing placing = PlaceOnPixels(placed, pixelsPerUnit);
        const Slot* slot = SlotFor(placing.request);
        if (slot == nullptr) {
            return false;
        }
        if (slot->region.width == 0) {
            continue;
        }

        const Vec2 size = Vec2(slot->region.width, slot->region.height) * placing.stretch;
        // `top` is the height of the picture's upper edge above the origin, so taking off the
        // region's height gives the lower edge, where the quad's minimum lies.
        const Vec2 corner = placing.origin + Vec2(slot->left, slot->top - slot->region.height) * placing.stretch;
        const bool isColorGlyph = placed.glyph.face.typeface == Typeface::Emoji;
        quads.push_back({.position = Box2::FromSize(corner / pixelsPerUnit, size / pixelsPerUnit),
                         .uv = UvOf(slot->region, picture),
                         .color = ColorOf(placed, textColor, isColorGlyph),
                         .isColorGlyph = isColorGlyph});
    }
    return true;
}

// The slot stays where it is while others are added, but Clear destroys it.
const GlyphAtlas::Slot* GlyphAtlas::SlotFor(const GlyphRequest& request) {
    const uint64_t key = KeyOf(request);
    if (const auto found = slots.find(key); found != slots.end()) {
        return &found->second;
    }

    const PaintedGlyph painted = painter->Paint(request);
    if (painted.picture.pixels.empty()) {
        // A glyph without pixels is stored with a region of zero width, so it takes no room and
        // later lookups do not paint it again.
        return &slots[key];
    }

    const std::optional<PixelRegion> region = Reserve(painted.picture.width, painted.picture.height);
    if (!region) {
        // Nothing is stored here, so the glyph is painted anew once Quads has made room.
        return nullptr;
    }
    picture.Paste(painted.picture, region->x, region->y);
    MarkDirty(*region);
    return &(slots[key] = {*region, painted.left, painted.top});
}

std::optional<PixelRegion> GlyphAtlas::Reserve(int width, int height) {
    // Adds the gap and rounds up to a shelf step: a height of 21 needs (21 + 1 + 3) / 4 * 4 = 24,
    // and shelves from 24 to 36 high will then do.
    const int shelfHeight = (height + kGapPixels + kShelfStepPixels - 1) / kShelfStepPixels * kShelfStepPixels;
    const auto hasRoom = [&](const Shelf& shelf) {
        return shelf.height >= shelfHeight && shelf.height <= shelfHeight * kMostShelfSlack &&
               shelf.usedWidth + width + kGapPixels <= picture.width;
    };

    auto shelf = shelves.end();
    for (auto candidate = shelves.begin(); candidate != shelves.end(); ++candidate) {
        if (hasRoom(*candidate) && (shelf == shelves.end() || candidate->height < shelf->height)) {
            shelf = candidate;
        }
    }
    if (shelf == shelves.end()) {
        // Shelves are stacked downwards in order, so the end of the last one is where free rows
        // begin.
        const int top = shelves.empty() ? kGapPixels : shelves.back().top + shelves.back().height;
        const Shelf fresh{.top = top, .height = shelfHeight, .usedWidth = kGapPixels};
        if (top + shelfHeight > picture.height || !hasRoom(fresh)) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), fresh);
    }

    const PixelRegion region{shelf->usedWidth, shelf->top, width, height};
    shelf->usedWidth += width + kGapPixels;
    return region;
}

// The old picture stays in the top left corner, so slots and shelves remain valid, and shelves
// gain room at their right ends.
void GlyphAtlas::Grow() {
    const int side = std::min(picture.width * 2, maxSidePixels);
    Picture larger = Picture::Filled(side, side, kNoInk);
    larger.Paste(picture, 0, 0);
    picture = std::move(larger);
    BeginGeneration();
}

void GlyphAtlas::Clear() {
    picture = Picture::Filled(picture.width, picture.height, kNoInk);
    slots.clear();
    shelves.clear();
    BeginGeneration();
}

// Must follow the replacement of the picture, as it reads the new size.
void GlyphAtlas::BeginGeneration() {
    ++generation;
    dirty = PixelRegion{0, 0, picture.width, picture.height};
}

// Widens the waiting region to one rectangle around both, unchanged pixels between them included.
// Columns 1 to 10 joined with 12 to 19 give x = 1 and a width of 19.
void GlyphAtlas::MarkDirty(const PixelRegion& region) {
    const PixelRegion before = dirty.value_or(region);
    const int left = std::min(before.x, region.x);
    const int top = std::min(before.y, region.y);
    const int right = std::max(before.x + before.width, region.x + region.width);
    const int bottom = std::max(before.y + before.height, region.y + region.height);
    dirty = PixelRegion{left, top, right - left, bottom - top};
}

}  // namespace vt
