/*
 * Keeps a picture on the CPU and tracks what the device still has to receive. A whole picture
 * arrives through Keep, while pastes wait in a queue until Pixels or TakePatchesForDevice takes
 * them. For a texture left to the device, used pastes move to a second list, from which the pixels
 * can be painted again after they are given back. Pixel changes widen one range of rows for
 * upload, and Version tells others that the content moved.
 */
#include "platform/render/texture/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/content/Content.h"

namespace vt {
namespace {

/// Below this a texel's place converts to a 64-bit integer exactly.
constexpr float kWholeTexelsExactly = 0x1p62f;

}  // namespace

VT_CLASS(Texture, Asset);

Texture::Texture(int width, int height) : width(std::max(width, 1)), height(std::max(height, 1)) {}

Texture::Texture(Picture picture) {
    SetPixels(std::move(picture));
}

const Picture& Texture::Pixels() {
    // After the pixels were given back, the pastes already used are replayed in order on a
    // transparent picture, before the new ones.
    if (pixels.pixels.empty()) {
        pixels = Picture::Filled(width, height, kTransparent.ToBytes());
        for (const Patch& patch : painted) {
            Apply(patch);
        }
    }
    // The queue is emptied first, so a paste made by a paint function waits for the next call.
    for (Patch& patch : std::exchange(patches, {})) {
        Apply(patch);
        if (LeavesToDevice()) {
            painted.push_back(std::move(patch));
        }
    }
    return pixels;
}

void Texture::SetPixels(Picture picture) {
    Keep(std::move(picture));
    ++version;
}

void Texture::Keep(Picture picture) {
    if (picture.width < 1 || picture.height < 1 || picture.pixels.size() != picture.OffsetOf(0, picture.height)) {
        throw std::invalid_argument("A texture needs a whole picture");
    }

    width = picture.width;
    height = picture.height;
    pixels = std::move(picture);
    // A whole picture replaces everything pasted before, including pastes not yet painted.
    patches.clear();
    painted.clear();
    onDevice = 0;
    hasPicture = true;
    changed = {0, height};
}

void Texture::Resize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    pixels = {};
    patches.clear();
    painted.clear();
    onDevice = 0;
    hasPicture = false;
    changed = {0, height};
    ++version;
}

void Texture::Paste(int left, int top, std::function<Picture()> paint) {
    patches.push_back({left, top, std::move(paint)});
    ++version;
}

Color Texture::Sample(Vec2 uv) {
    // Pixels is virtual, so sampling a RenderTexture reads it back at each call while drawing is
    // possible.
    const Picture& picture = Pixels();
    // The places are whole numbers, so that in the range of 64-bit integers a remainder gives what Repeat gives.
    const auto fit = [&](float index, int count) {
        if (wrap == Wrap::Repeat && std::abs(index) < kWholeTexelsExactly) {
            const int64_t whole = static_cast<int64_t>(index);
            // The remainder of a negative number is negative in C++: with 4 texels, -1 gives -1,
            // plus 4 is 3, the last texel.
            return static_cast<int>((whole % count + count) % count);
        }
        return Clamp(TruncateToInt(wrap == Wrap::Repeat ? Repeat(index, count) : index), 0, count - 1);
    };
    const auto texel = [&](float x, float y) { return Color::FromBytes(picture.At(fit(x, width), fit(y, height))); };

    // Flips v, as rows count from the top, and shifts by half a texel to measure from texel
    // centres. In a 4 by 4 texture the middle gives 1.5, so texels 1 and 2 share equally on each
    // axis.
    const Vec2 place = Vec2(uv.x, 1 - uv.y) * Size() - 0.5f;
    const Vec2 first = glm::floor(place);
    const Vec2 share = place - first;
    return Lerp(Lerp(texel(first.x, first.y), texel(first.x + 1, first.y), share.x),
                Lerp(texel(first.x, first.y + 1), texel(first.x + 1, first.y + 1), share.x), share.y);
}

void Texture::ReadFile(std::string_view key) {
    const std::string bytes = Content::ReadBytes(key);
    try {
        SetPixels(Content::PathOf(key).extension() == ".svg" ? Picture::FromSvg(bytes)
                                                             : Picture::FromPng(AsBytes(bytes)));
    } catch (const MalformedDataError& error) {
        throw ContentError(fmt::format("{}:0: {}", Content::PathOf(key).string(), error.what()));
    }
    filter = Filter::Mipmapped;
    wrap = Wrap::Repeat;
}

Texture::Rows Texture::TakeChangedRows() {
    return std::exchange(changed, {});
}

std::vector<Texture::Patch> Texture::TakePatchesForDevice(bool all) {
    for (Patch& patch : std::exchange(patches, {})) {
        painted.push_back(std::move(patch));
    }
    // With five pastes in the list and three on the device, the last two are returned; a new copy
    // gets all five.
    const size_t first = all ? 0 : std::exchange(onDevice, painted.size());
    onDevice = painted.size();

    // The device's copy stands in for these pixels now, so no rows are left to upload.
    pixels = {};
    changed = {};
    return {painted.begin() + static_cast<ptrdiff_t>(std::min(first, painted.size())), painted.end()};
}

void Texture::Apply(const Patch& patch) {
    const Picture painted = patch.paint();
    pixels.Paste(painted, patch.left, patch.top);

    const Rows rows{Clamp(patch.top, 0, height), Clamp(patch.top + painted.height, 0, height)};
    const bool isFirst = changed.begin == changed.end;
    // One range covers all changes: rows 2 to 5 and 8 to 10 become 2 to 10, with the untouched
    // rows between them.
    changed = isFirst ? rows : Rows{std::min(changed.begin, rows.begin), std::max(changed.end, rows.end)};
}

}  // namespace vt
