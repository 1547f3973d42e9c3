#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vt {

class Mesh;
class MeshRenderer;

/// Cuts its node's long mesh into slabs along the world's z axis, so that those out of view are not drawn.
/// The slabs take the place of all the node's children.
class HugeMesh final : public Component {
public:
    using Requires = MeshRenderer;

    float SplitDistance = 50;  ///< twice the distance from one slab to the next

private:
    void OnEnable() override;
    void OnDestroy() override { DropMeshes(); }

    void Split(MeshRenderer& source);
    void DropMeshes();

    static inline float totalTime = 0;  ///< seconds spent on all splitting so far

    std::vector<Ref<Mesh>> slabMeshes;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
