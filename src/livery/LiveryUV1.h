#pragma once

#include "platform/ui/graphics/MeshEffect.h"

namespace vt {

/// Gives an image second texture coordinates that run from 0 to 1 across its sprite, wherever that lies in the atlas.
/// The livery material reads a card's map with them.
class LiveryUV1 final : public MeshEffect {
public:
    void Rewrite(FlatMesh& mesh) override;
};

}  // namespace vt
