/*
 * Starts a routine that waits until the main render texture exists, then enables the image and
 * gives it that texture. The image is not touched before then.
 */
#include "lobby/widgets/AssignRenderTexture.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/ui/graphics/RawImage.h"
#include "rendering/screen/MainRenderTexture.h"

namespace vt {

VT_CLASS(AssignRenderTexture, Component, image);

Routine AssignRenderTexture::AssignWhenReady() const {
    co_await Until([] { return static_cast<bool>(MainRenderTexture::Texture); });
    image->SetEnabled(true);
    image->SetTexture(MainRenderTexture::Texture);
}

}  // namespace vt
