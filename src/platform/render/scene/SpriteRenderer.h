#pragma once

#include "platform/render/draw/Batches.h"
#include "platform/render/scene/Renderer.h"

namespace vt {

class Sprite;

/// Shows a sprite in the world, centred on its node and facing -z. With no material it uses "sprite".
class SpriteRenderer final : public Renderer {
public:
    OptionalRef<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    float unitsPerSceneUnit = 100;  ///< of the sprite's own size

    SpriteRenderer() { castShadows = CastShadows::Off; }

    Bounds WorldBounds() const override;

private:
    void Draw(DrawList& list, Placement placement) override;

    Vec2 HalfSize() const;
    float PixelsPerSpriteUnit(const Camera& camera) const;

    Batches quad;
};

}  // namespace vt
