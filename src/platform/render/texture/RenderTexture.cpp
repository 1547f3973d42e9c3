/*
 * Refreshes the texture's pixels from the device at each request while drawing is possible,
 * without moving Version.
 */
#include "platform/render/texture/RenderTexture.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/draw/Stage.h"

namespace vt {

VT_CLASS(RenderTexture, Texture);

const Picture& RenderTexture::Pixels() {
    if (Graphics::CanDraw()) {
        Keep(Stage::Get().ReadBack(*this));
    }
    return Texture::Pixels();
}

}  // namespace vt
