#include "platform/ui/graphics/Lettering.h"

#include "platform/render/Graphics.h"

namespace vt {

Ref<Texture> Lettering::GetTexture() {
    if (!texture) {
        const Picture& pixels = atlas.Pixels();
        texture = Assets::Create<Texture>(pixels.width, pixels.height);
        texture->LeaveToDevice();
        PasteAtlas({0, 0, pixels.width, pixels.height});
        Graphics::Globals().textures["_Glyphs"] = texture;
    }
    return texture;
}

void Lettering::UpdateTexture() {
    Texture& target = *GetTexture();
    const Picture& pixels = atlas.Pixels();
    const std::optional<PixelRegion> dirty = atlas.TakeDirtyRegion();

    if (target.Size() != Vec2(pixels.width, pixels.height)) {
        target.Resize(pixels.width, pixels.height);
        PasteAtlas({0, 0, pixels.width, pixels.height});
    } else if (dirty) {
        PasteAtlas(*dirty);
    }
}

// The atlas is the one copy here: whoever paints the texture, now or again later, reads the atlas as it is then.
void Lettering::PasteAtlas(PixelRegion region) {
    texture->Paste(region.x, region.y, [this, region] {
        Picture patch = Picture::Filled(region.width, region.height, {});
        patch.Paste(atlas.Pixels(), -region.x, -region.y);
        return patch;
    });
}

}  // namespace vt
