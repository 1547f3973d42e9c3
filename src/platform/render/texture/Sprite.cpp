/*
 * Turns an SVG or PNG file into atlas regions at whatever sharpness is asked for. Reading a file
 * only finds its size and sets up a paint function; Region rounds the scale to a step, reserves
 * room in the atlas once for each step, and leaves the painting until the pixels are needed. A
 * sprite made from a texture has no paint function and gives the same region at every scale.
 */
#include "platform/render/texture/Sprite.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/scene/content/Content.h"

namespace vt {
namespace {

/// Scales are rounded up to steps, so that a sprite whose size is animated is rasterised only a few times.
constexpr float kScaleStepsPerDoubling = 4;
constexpr float kLargestSidePixels = 2048;

/// The numbers in an attribute of the <svg> element. Empty when it is missing or holds anything else.
std::vector<float> ReadAttribute(std::string_view svg, std::string_view name) {
    // Without an <svg element the start is the end of the text, so the element is empty and no
    // attribute is found.
    const size_t elementStart = std::min(svg.find("<svg"), svg.size());
    std::string element(svg.substr(elementStart, svg.find('>', elementStart) - elementStart));
    std::ranges::replace(element, '\n', ' ');
    std::ranges::replace(element, '\'', '"');

    // The leading space keeps "width" from matching inside "stroke-width". Line breaks were turned
    // into spaces above so that an attribute on a new line matches too.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t found = element.find(opening);
    if (found == std::string::npos) {
        return {};
    }

    const size_t start = found + opening.size();
    std::vector<float> numbers;
    for (const std::string& word :
         Split(element.substr(start, element.find('"', start) - start), " ", EmptyPieces::Drop)) {
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

VT_CLASS(Sprite, Asset);

Sprite::Sprite(Ref<Texture> texture, Box2 uv) : size(texture->Size() * uv.Size()), fixedRegion{texture, uv} {}

TextureRegion Sprite::Region(float pixelsPerUnit) {
    if (!paint) {
        return fixedRegion;
    }

    const float longestSide = std::max(size.x, size.y);
    // Keeps the wanted scale from shrinking the longest side below one pixel or taking it past the
    // limit.
    const float wanted = Clamp(pixelsPerUnit, 1 / longestSide, largestSidePixels / longestSide);
    // For a sprite of 100 by 40 at 1.3 pixels a unit, log2 gives 0.38, times 4 is 1.51, so step 2.
    // That is a scale of 1.414, hence 141 by 56 pixels.
    const int step = CeilToInt(std::log2(wanted) * kScaleStepsPerDoubling);

    TextureRegion& region = regionsByScaleStep[step];
    if (!region.texture) {
        const int width = std::max(1, RoundToInt(size.x * std::exp2(step / kScaleStepsPerDoubling)));
        const float scale = width / size.x;
        // The height follows the width as rounded, so that the proportions stay close.
        const int height = std::max(1, RoundToInt(size.y * scale));
        region = Atlas::Add(width, height, std::bind_front(paint, width, height));
    }
    return region;
}

void Sprite::ReadFile(std::string_view key) {
    if (Content::PathOf(key).extension() == ".png") {
        ReadPng(key);
    } else {
        ReadSvg(key);
    }
}

void Sprite::ReadPng(std::string_view key) {
    // Sets of hundreds are loaded to show a few, so only the header is read for now.
    const std::filesystem::path file = Content::PathOf(key);
    size = Picture::SizeOfPng(file);
    // A PNG is not enlarged: the limit is its own longest side, which holds the scale to 1.
    largestSidePixels = std::max(size.x, size.y);
    // The path is held by value and the file is opened again at painting, so it must still be
    // there then.
    paint = [file](int width, int height) { return Picture::LoadPng(file).Shrunk(width, height); };
}

void Sprite::ReadSvg(std::string_view key) {
    const std::string path = Content::PathOf(key).string();
    const Yaml place{.file = path, .line = 1};
    const std::string svg = Content::ReadBytes(key);

    const std::vector<float> width = ReadAttribute(svg, "width");
    const std::vector<float> height = ReadAttribute(svg, "height");
    if (width.size() != 1 || height.size() != 1 || width[0] < 1 || height[0] < 1) {
        place.Fail("a sprite is an SVG file whose width and height are plain numbers");
    }
    size = {width[0], height[0]};
    largestSidePixels = kLargestSidePixels;
    // The height is ignored, since the drawing's proportions settle it.
    paint = [svg](int pixels, int) { return Picture::FromSvgOfWidth(svg, pixels); };

    const std::vector<float> edges = ReadAttribute(svg, "data-border");
    if (edges.size() == 1) {
        border = {edges[0], edges[0], edges[0], edges[0]};
    } else if (edges.size() == 4) {
        border = {edges[0], edges[1], edges[2], edges[3]};
    } else if (Contains(svg, "data-border")) {
        place.Fail("data-border is one number, or four: left, top, right and bottom");
    }
}

}  // namespace vt
