#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/render/texture/Atlas.h"

namespace vt {

/// The edges of a sprite that keep their size when it is stretched, in interface units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A drawing for the interface or the world: an SVG file such as "icons/coin", or a part of a texture.
/// The file's `width` and `height` are its size in interface units. `data-border="24"` or
/// `data-border="left top right bottom"` on the same element is its border. A PNG file has one unit a pixel, and no
/// border.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kContentFolder = "sprites";

    Sprite() = default;
    /// Shows a texture, which stays its maker's, at one unit a pixel.
    explicit Sprite(Ref<Texture> texture, Box2 uv = {{0, 0}, {1, 1}});

    Vec2 Size() const { return size; }
    const SpriteBorder& Border() const { return border; }

    /// Where the sprite is found, sharp enough to be shown at this many pixels for each of its units.
    /// This is cheap: nothing is rasterised until the region's texture is drawn.
    TextureRegion Region(float pixelsPerUnit);

    void ReadFile(std::string_view key) override;

private:
    void ReadPng(std::string_view key);
    void ReadSvg(std::string_view key);

    Vec2 size;
    SpriteBorder border;
    std::function<Picture(int width, int height)> paint;  ///< none for a part of a texture
    float largestSidePixels = 0;
    std::map<int, TextureRegion> regionsByScaleStep;
    TextureRegion fixedRegion;
};

}  // namespace vt
