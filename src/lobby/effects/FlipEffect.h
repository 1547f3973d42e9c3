#pragma once

#include "platform/ui/graphics/MeshEffect.h"

namespace vt {

/// Mirrors a graphic about its pivot.
class FlipEffect final : public MeshEffect {
public:
    bool Vertical = false;
    bool Horizontal = false;

    void Rewrite(FlatMesh& mesh) override;
};

}  // namespace vt
