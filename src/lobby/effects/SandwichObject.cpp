/*
 * Renders the node's camera into a texture sized after UIPosition on screen and hands that to the
 * RawImage there. OnLateFrame does this each time, and PrepareTexture keeps the texture while its
 * size holds. The texture is static, so another instance with another size replaces it.
 */
#include "lobby/effects/SandwichObject.h"

#include "game/controller/Game.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Engine.h"
#include "platform/ui/graphics/RawImage.h"

namespace vt {
namespace {

/// Smooths the edges, where the device can afford it.
constexpr float kOversampling = 1.5f;

}  // namespace

VT_CLASS(SandwichObject, Component, UIPosition);

Ref<RenderTexture> SandwichObject::PrepareTexture(float w, float h) {
    const int width = RoundToInt(w);
    const int height = RoundToInt(h);
    if (!rt || rt->Width() != width || rt->Height() != height) {
        Destroy(rt);
        rt = width > 0 && height > 0 ? Assets::Create<RenderTexture>(width, height) : nullptr;
    }
    return rt;
}

Ref<RenderTexture> SandwichObject::GetTexture() const {
    return SelfCamera ? Ref<RenderTexture>(SelfCamera->target) : nullptr;
}

void SandwichObject::OnLateFrame() {
    if (!UIPosition) {
        return;
    }

    // An area of 200 by 100 pixels gets a texture of 300 by 150, or 200 by 100 on low-end devices
    // and iPads.
    const Vec2 pixels = UIPosition->ScreenBox().Size() * (Game::IsLowEnd() || Game::IsIpad() ? 1 : kOversampling);
    const Ref<RenderTexture> texture = PrepareTexture(pixels.x, pixels.y);
    SelfCamera->target = texture;
    // A size that rounds to zero gives no texture, and the camera then rests.
    SelfCamera->SetEnabled(static_cast<bool>(texture));

    if (const Ref<RawImage> image = UIPosition->GetNode().Get<RawImage>(); image && texture) {
        image->SetTexture(texture);
    }
}

const bool SandwichObject::forgotten = Engine::RestoreAtEnd(rt);

}  // namespace vt
