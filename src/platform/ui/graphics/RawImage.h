#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace vt {

/// Shows a texture that is no sprite, such as a camera's picture. With none it shows its plain colour.
class RawImage : public Graphic {
public:
    Ref<Texture> GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> value) { ChangeLook(texture, value); }

    /// The part of the texture that is shown.
    const Box2& Uv() const { return uv; }
    void SetUv(const Box2& value) { ChangeLook(uv, value); }

private:
    VT_DESCRIBED;

    void BuildMesh(FlatMesh& mesh, float pixelsPerUnit) override;
    bool HasOutdated(const FlatMesh& mesh) const override { return mesh.ink == Ink::Picture && !texture; }

    OptionalRef<Texture> texture;
    Box2 uv{{0, 0}, {1, 1}};
};

}  // namespace vt
