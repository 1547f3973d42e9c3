#pragma once

#include "platform/render/texture/Texture.h"

namespace vt {

/// A texture that a camera draws into, with depth and stencil: `Assets::Create<RenderTexture>(width, height)`.
class RenderTexture final : public Texture {
public:
    using Texture::Texture;

    /// The samples that each pixel is drawn with, whose blend becomes the pixel: 1 draws without multisampling. A
    /// device that affords fewer gives as many as it can. The samples are let go once the texture has gone a while
    /// undrawn, and the picture stays: a camera that draws into a multisampled texture clears it.
    int antiAliasing = 1;

    /// Reads back what has been drawn, which is slow. Transparent when there is no Window.
    const Picture& Pixels() override;
};

}  // namespace vt
