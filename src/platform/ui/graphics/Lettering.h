#pragma once

#include "platform/render/texture/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/Typesetter.h"

namespace vt {

/// The typesetter and the glyph atlas that all labels share.
class Lettering final : public System {
public:
    static Lettering& Get() { return Engine::Use<Lettering>(); }

    Typesetter typesetter;
    GlyphAtlas atlas;

    /// The atlas as shaders read it, which they also find in the global `_Glyphs`. Its v is 1 minus the atlas's.
    Ref<Texture> GetTexture();
    /// Passes on what has been painted since the last call.
    void UpdateTexture();

private:
    void PasteAtlas(PixelRegion region);

    Ref<Texture> texture;
};

}  // namespace vt
