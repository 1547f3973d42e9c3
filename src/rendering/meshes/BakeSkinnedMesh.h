#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Mesh;

/// Replaces its node's skinned mesh with a plain one in the same pose, which is cheaper and can be batched.
class BakeSkinnedMesh final : public Component {
private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Mesh> baked;
};

/// Gives its node's mesh collider the pose of the skinned mesh beside it.
class BakeSkinnedMeshCollider final : public Component {
private:
    void OnWake() override;
    void OnDestroy() override;

    Ref<Mesh> baked;
};

}  // namespace vt
