/*
 * Reads, writes and edits pictures held as tightly packed rows of four-byte RGBA pixels. Decoded
 * images pass through ToPicture, which converts any SDL surface to that layout and turns a failed
 * decoding into a MalformedDataError. SDL's surfaces and streams are held by owners that free
 * them, also when something throws.
 */
#include "platform/render/Picture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The stream borrows the bytes, which must outlive it. Empty input gives a null stream.
Stream Reading(ByteView bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// A stream that appends to `bytes`, which must outlive it. Only writing and closing are provided,
// so it cannot serve code that seeks or reads.
Stream Appending(Bytes& bytes) {
    Stream stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        Bytes& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const uint8_t*>(data);
        target.insert(target.end(), first, first + size * count);
        // SDL counts objects here, not bytes; a smaller number would mean a failed write.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// `decoded` is empty when the decoder has failed.
Picture ToPicture(Surface decoded, std::string_view what) {
    // RGBA32 means the byte order red, green, blue, alpha on any processor.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) {
        throw MalformedDataError(fmt::format("Cannot read {}: {}", what, SDL_GetError()));
    }

    // Rows of four-byte pixels are never padded.
    const auto* first = static_cast<const uint8_t*>(rgba->pixels);
    return {rgba->w, rgba->h, {first, first + static_cast<size_t>(rgba->pitch) * rgba->h}};
}

/// Borrows the pixels, only to read them.
Surface AsSurface(const Picture& picture) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.pixels.data()), picture.width,
                                                      picture.height, 8 * Picture::kBytesPerPixel,
                                                      picture.width * Picture::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
}

/// Colours count by their alpha, so that what is transparent does not darken an edge.
ColorBytes MeanOf(const Picture& picture, Vec2 from, Vec2 to) {
    Vec4 sum;
    for (int y = static_cast<int>(from.y); y < to.y && y < picture.height; ++y) {
        for (int x = static_cast<int>(from.x); x < to.x && x < picture.width; ++x) {
            const Vec2 covered = glm::min(to, Vec2(x + 1, y + 1)) - glm::max(from, Vec2(x, y));
            const ColorBytes pixel = picture.At(x, y);
            // Each pixel weighs its alpha times the area that the box covers of it. An opaque red
            // beside a fully transparent blue sums to (65025, 0, 0, 255): the colour is 65025 /
            // 255 = 255 red, and the alpha 255 / 2 = 127.5, rounded to 128.
            sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a * covered.x * covered.y);
        }
    }
    // Nothing visible is covered, and the division below would be by 0.
    if (sum.w <= 0) {
        return {0, 0, 0, 0};
    }
    const Vec2 size = to - from;
    const glm::u8vec4 mean = glm::min(Vec4(Vec3(sum) / sum.w, sum.w / (size.x * size.y)) + 0.5f, 255.f);
    return {mean.x, mean.y, mean.z, mean.w};
}

/// `width` 0 draws the drawing at its own size.
Picture DrawSvg(std::string_view svg, int width) {
    // The reader leaks on a text that holds no drawing.
    if (svg.find("<svg") == std::string_view::npos) {
        throw MalformedDataError("Cannot read an SVG drawing: the text holds none");
    }

    const Stream stream = Reading(AsBytes(svg));
    Picture picture =
        ToPicture(Surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : nullptr), "an SVG drawing");
    if (picture.pixels.empty()) {
        throw MalformedDataError("Cannot read an SVG drawing: it has no size");
    }
    return picture;
}

}  // namespace

Picture Picture::Filled(int width, int height, ColorBytes color) {
    Picture picture{width, height};
    // The offset of the row after the last is the size of the whole picture in bytes.
    picture.pixels.resize(picture.OffsetOf(0, height));
    for (size_t start = 0; start < picture.pixels.size(); start += kBytesPerPixel) {
        std::memcpy(&picture.pixels[start], &color, kBytesPerPixel);
    }
    return picture;
}

Picture Picture::FromPng(ByteView png) {
    return ToPicture(Surface(IMG_LoadPNG_RW(Reading(png).get())), "a PNG picture");
}

Picture Picture::FromSvg(std::string_view svg, float scale) {
    // The reader tells a drawing's own size only by drawing it.
    Picture unscaled = DrawSvg(svg, 0);
    if (scale == 1) {
        return unscaled;
    }
    // The height follows from the width. A drawing 24 wide at scale 1.5 is drawn 36 wide; at 0.01
    // it rounds to 0, which would mean its own size, so 1 is the least.
    return DrawSvg(svg, std::max(1, RoundToInt(unscaled.width * scale)));
}

Picture Picture::FromSvgOfWidth(std::string_view svg, int width) {
    return DrawSvg(svg, std::max(1, width));
}

Bytes Picture::ToPng() const {
    Bytes png;
    const Surface surface = AsSurface(*this);
    // The 0 leaves closing to the temporary stream, which lives until this condition has been
    // evaluated.
    if (!surface || IMG_SavePNG_RW(surface.get(), Appending(png).get(), 0) != 0) {
        throw std::runtime_error(fmt::format("Cannot make a PNG picture: {}", SDL_GetError()));
    }
    return png;
}

// Reads the size from the header without decoding any pixels.
Vec2 Picture::SizeOfPng(const std::filesystem::path& file) {
    constexpr int kSizeOffset = 16;
    const Stream stream(SDL_RWFromFile(file.c_str(), "rb"));
    if (!stream || IMG_isPNG(stream.get()) == 0) {
        throw std::runtime_error(fmt::format("{} is not a PNG picture", file.string()));
    }
    // A PNG starts with 8 bytes of signature, then the length and the name of its first chunk, 4
    // bytes each; width and height follow, the high byte first. Braces evaluate from left to
    // right, so the width is read first.
    SDL_RWseek(stream.get(), kSizeOffset, RW_SEEK_SET);
    return {SDL_ReadBE32(stream.get()), SDL_ReadBE32(stream.get())};
}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    const Stream stream(SDL_RWFromFile(file.c_str(), "rb"));
    return ToPicture(Surface(IMG_LoadPNG_RW(stream.get())), file.string());
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // Encoding comes before opening, so a failure there leaves an existing file as it was.
    const Bytes png = ToPng();
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "wb");
    const bool written = stream != nullptr && SDL_RWwrite(stream, png.data(), png.size(), 1) == 1;
    // Closed by hand rather than by a Stream, because buffered data may fail to reach the file
    // only now, and that result counts. It is also closed after a failed write.
    const bool closed = stream != nullptr && SDL_RWclose(stream) == 0;
    if (!written || !closed) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

Picture Picture::Shrunk(int newWidth, int newHeight) const {
    // Source pixels for each new one, with fractions. From 100 columns to 40 the step is 2.5, so
    // new column 1 averages from 2.5 to 5: half of column 2 and all of 3 and 4.
    const Vec2 step = Vec2(width, height) / Vec2(newWidth, newHeight);
    Picture shrunk = Filled(newWidth, newHeight, kTransparent.ToBytes());
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            shrunk.Set(x, y, MeanOf(*this, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step));
        }
    }
    return shrunk;
}

// Overwrites pixels along with their alpha, without blending, and cuts off what lies outside. A
// source 10 wide at left -3 on a picture 5 wide has firstColumn 0 and min(7, 5) - 0 = 5 columns,
// read from source column 3 on.
void Picture::Paste(const Picture& source, int left, int top) {
    const int firstColumn = std::max(left, 0);
    const int columns = std::min(left + source.width, width) - firstColumn;
    if (columns <= 0) {
        return;
    }

    for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y) {
        std::copy_n(&source.pixels[source.OffsetOf(firstColumn - left, y - top)], columns * kBytesPerPixel,
                    &pixels[OffsetOf(firstColumn, y)]);
    }
}

}  // namespace vt
