#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/codec/Bytes.h"
#include "platform/core/math/Color.h"

namespace vt {

/// Pixels in main memory: red, green, blue and straight alpha, a byte each, with the top row first.
struct Picture {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    static Picture Filled(int width, int height, ColorBytes color);

    /// These two throw MalformedDataError for what is not a picture.
    static Picture FromPng(ByteView png);
    /// `scale` is in pixels for each unit of the drawing.
    static Picture FromSvg(std::string_view svg, float scale = 1);
    /// `width` pixels wide, and as high as the drawing's proportions give. Cheaper than a scale, which has the drawing
    /// drawn once more to learn its size.
    static Picture FromSvgOfWidth(std::string_view svg, int width);
    Bytes ToPng() const;

    /// These three throw std::runtime_error, which names the file.
    static Vec2 SizeOfPng(const std::filesystem::path& file);
    static Picture LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    ColorBytes At(int x, int y) const {
        const size_t start = OffsetOf(x, y);
        return {pixels[start], pixels[start + 1], pixels[start + 2], pixels[start + 3]};
    }

    void Set(int x, int y, ColorBytes color) {
        const size_t start = OffsetOf(x, y);
        pixels[start] = color.r;
        pixels[start + 1] = color.g;
        pixels[start + 2] = color.b;
        pixels[start + 3] = color.a;
    }

    /// Replaces the pixels that `source` covers when its top left corner is put here. It may hang over the edges.
    void Paste(const Picture& source, int left, int top);

    /// A smaller picture, each pixel of which is the mean of those that it covers.
    Picture Shrunk(int newWidth, int newHeight) const;

    /// Where a pixel starts in `pixels`.
    size_t OffsetOf(int x, int y) const { return (static_cast<size_t>(y) * width + x) * kBytesPerPixel; }

    bool operator==(const Picture&) const = default;
};

}  // namespace vt
