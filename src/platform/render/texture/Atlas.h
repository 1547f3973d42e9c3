#pragma once

#include <functional>

#include "platform/core/math/Box2.h"
#include "platform/render/texture/Texture.h"

namespace vt {

/// A part of a texture. `uv.min` is its bottom left corner.
struct TextureRegion {
    Ref<Texture> texture;
    Box2 uv{{0, 0}, {1, 1}};
};

/// Packs small pictures into a few shared textures, so that many of them are drawn by one call.
/// A region stays where it is as long as the engine lives.
class Atlas {
public:
    /// Finds room at once; `paint` makes a picture of that size only when the texture is first drawn.
    static TextureRegion Add(int width, int height, std::function<Picture()> paint);

    /// Plain white, for untextured shapes to share a call with sprites.
    static TextureRegion White();
};

}  // namespace vt
