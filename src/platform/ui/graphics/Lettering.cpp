#include "platform/ui/graphics/Lettering.h"

#include "platform/render/Graphics.h"

namespace vt {

Ref<Texture> Lettering::GetTexture() {
    if (!texture) {
        texture = Assets::Create<Texture>(atlas.Pixels());
        Graphics::Globals().textures["_Glyphs"] = texture;
    }
    return texture;
}

void Lettering::UpdateTexture() {
    Texture& target = *GetTexture();
    const Picture& pixels = atlas.Pixels();
    const std::optional<PixelRegion> dirty = atlas.TakeDirtyRegion();

    if (target.Size() != Vec2(pixels.width, pixels.height)) {
        target.SetPixels(pixels);
    } else if (dirty) {
        Picture patch = Picture::Filled(dirty->width, dirty->height, {});
        patch.Paste(pixels, -dirty->x, -dirty->y);
        target.Paste(dirty->x, dirty->y, [patch = std::move(patch)] { return patch; });
    }
}

}  // namespace vt
