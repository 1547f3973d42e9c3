#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vt {

class Mesh;
class MeshRenderer;

/// Says that its node never moves.
class StaticMark final : public Component {};

/// Marks its node and the active ones below it as static, except those with a body.
class SetToStatic final : public Component {
private:
    void OnWake() override;
};

/// Saves draw calls: once the scene has started, the meshes below the node that look alike and stand close together are
/// drawn as one. They can then be neither moved nor hidden, unless their node is tagged "SkipStaticBatching".
class RuntimeStaticBatching final : public Component {
private:
    void OnStart() override { StartRoutine(Batch()); }
    void OnDestroy() override;

    Routine Batch();
    void Combine(const std::vector<Ref<MeshRenderer>>& renderers);

    std::vector<Ref<Mesh>> batches;
};

}  // namespace vt
