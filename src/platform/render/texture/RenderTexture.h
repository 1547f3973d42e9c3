#pragma once

#include "platform/render/texture/Texture.h"

namespace vt {

/// A texture that a camera draws into, with depth and stencil: `Assets::Create<RenderTexture>(width, height)`.
class RenderTexture final : public Texture {
public:
    using Texture::Texture;

    /// Reads back what has been drawn, which is slow. Transparent when there is no Window.
    const Picture& Pixels() override;
};

}  // namespace vt
