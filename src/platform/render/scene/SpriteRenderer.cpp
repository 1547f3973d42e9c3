/*
 * Draws the sprite as one quad in its node's plane, from a raster that suits its size on the
 * screen. Draw measures through the camera how many pixels a sprite unit covers, asks the sprite
 * for a region that sharp, and rebuilds the quad for each view.
 */
#include "platform/render/scene/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/Sprite.h"

namespace vt {
namespace {

constexpr float kLargestSidePixels = 1024;

}  // namespace

VT_CLASS(SpriteRenderer, Renderer, sprite, color, flipX, flipY, unitsPerSceneUnit);

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds{{}, {HalfSize(), 0}}.Transformed(GetNode().LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list, Placement placement) {
    if (!sprite) {
        return;
    }

    const TextureRegion region = sprite->Region(PixelsPerSpriteUnit(list.GetCamera()));
    const Ref<Material> material = MaterialAt() ? MaterialAt() : Assets::Load<Material>("sprite");
    // Negating a coordinate swaps the quad's edges while the uv stays, which mirrors the picture.
    const Vec2 topRight = HalfSize() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);

    quad.Clear();
    quad.AddQuad({material, region.texture}, {-topRight, topRight}, region.uv, color.ToBytes());
    list.Add(quad, placement);
}

Vec2 SpriteRenderer::HalfSize() const {
    // 200 units at 100 to a scene unit give a half size of 1.
    return sprite ? sprite->Size() / unitsPerSceneUnit / 2.f : Vec2();
}

float SpriteRenderer::PixelsPerSpriteUnit(const Camera& camera) const {
    const Vec3 scale = glm::abs(GetNode().Scale());
    const Vec3 center = GetNode().Position();
    const Vec3 oneUnitUp = camera.GetNode().Up() * std::max(scale.x, scale.y) / unitsPerSceneUnit;
    const float shown = std::abs(camera.WorldToScreen(center + oneUnitUp).y - camera.WorldToScreen(center).y);

    // A sprite in the world passes through every size, so only whole doublings are rasterised.
    const float largest = kLargestSidePixels / std::max(sprite->Size().x, sprite->Size().y);
    // 1.3 pixels a unit become 2, and 0.3 become 0.5. The limit comes last: a longest side of 256
    // units allows at most 4.
    return std::min(largest, std::exp2(std::ceil(std::log2(shown))));
}

}  // namespace vt
