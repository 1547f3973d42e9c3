#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/render/Picture.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// A picture for shaders to read, from a PNG or SVG file or made with `Assets::Create<Texture>(picture)`.
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1); pixel places count from the top left, as in
/// Picture.
class Texture : public Asset {
public:
    static constexpr std::string_view kContentFolder = "textures";

    enum class Filter { Nearest, Smooth, Mipmapped };
    enum class Wrap { Clamp, Repeat };

    /// Textures that come from files start as Mipmapped and Repeat.
    Filter filter = Filter::Smooth;
    Wrap wrap = Wrap::Clamp;

    Texture() = default;
    /// Transparent. It takes no memory until its pixels are needed.
    Texture(int width, int height);
    explicit Texture(Picture picture);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    virtual const Picture& Pixels();
    /// May change the size.
    void SetPixels(Picture picture);
    /// Replaces the pixels from (left, top) on. `paint` is called only when somebody needs them.
    void Paste(int left, int top, std::function<Picture()> paint);

    /// Counts the changes of the pixels: new pixels, pastes, resizes, and each time a camera draws into it. Whoever
    /// keeps a picture made from the texture draws it again when the count has moved.
    uint64_t Version() const { return version; }
    /// For the graphics context: a camera has drawn into it.
    void MarkDrawn() { ++version; }

    /// Blends the four nearest pixels, following `wrap`.
    Color Sample(Vec2 uv);

    void ReadFile(std::string_view key) override;

    /// Rows counted from the top, `end` not included.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    /// For the graphics context: the rows of Pixels() that have changed since the last call.
    Rows TakeChangedRows();

    /// For a texture made of pastes alone, such as a page of sprites: a Window's device holds the only copy, and
    /// Pixels() paints it again when somebody asks.
    void LeaveToDevice() { leavesToDevice = true; }
    bool LeavesToDevice() const { return leavesToDevice && !hasPicture; }
    /// Makes it transparent at a new size, and forgets its pastes.
    void Resize(int newWidth, int newHeight);

    struct Patch {
        int left;
        int top;
        std::function<Picture()> paint;
    };

    /// For the graphics context, when LeavesToDevice: the pastes to paint into its copy, each at its place. A new copy
    /// takes `all` of them; otherwise those since the last call. The pixels here are given back.
    std::vector<Patch> TakePatchesForDevice(bool all);

protected:
    /// Holds these pixels from now on, without counting a change: for a copy of what has been drawn.
    void Keep(Picture picture);

private:
    void Apply(const Patch& patch);

    int width = 1;
    int height = 1;
    Picture pixels;
    std::vector<Patch> patches;
    Rows changed;
    bool leavesToDevice = false;
    bool hasPicture = false;     ///< whether it started from a whole picture, rather than from pastes alone
    std::vector<Patch> painted;  ///< the pastes already made, while it LeavesToDevice
    size_t onDevice = 0;         ///< of them
    uint64_t version = 0;
};

}  // namespace vt
