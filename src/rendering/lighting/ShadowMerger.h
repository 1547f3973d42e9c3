#pragma once

#include <vector>

#include "platform/core/math/Bounds.h"
#include "platform/scene/Component.h"

namespace vt {

class MeshRenderer;

/// Shadow casters that stand close together.
struct ShadowMerge {
    Bounds bounds;
    std::vector<Ref<MeshRenderer>> mrs;
};

/// An aid for building scenes, which groups the shadow casters below a node by the cells of a grid.
class ShadowMerger final : public Component {
public:
    OptionalRef<Node> Target;
    Vec2 CellSize{50};                ///< along x and z
    std::vector<ShadowMerge> merges;  ///< of the cells that hold two or more

    /// A caster that touches several cells goes to the one with the least x, and then the least z.
    void FillIn();
};

}  // namespace vt
