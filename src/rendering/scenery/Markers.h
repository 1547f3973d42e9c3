#pragma once

#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"

// Components that hold notes for whoever builds a scene, and change nothing in play.
namespace vt {

class Mesh;

/// Says how a block of scenery with the node's mesh is to be placed.
class BlockPlacer final : public Component {
public:
    /// The first placer that was enabled with each mesh.
    static inline std::unordered_map<Ref<Mesh>, Ref<BlockPlacer>> registry;

    float angle = 0;
    Vec3 offset;

private:
    void OnWake() override { Register(); }
    void OnEnable() override { Register(); }

    void Register();

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

/// The parent of scattered scenery, which forgets its list once the scene runs.
class ScatterRoot final : public Component {
public:
    std::vector<Ref<Node>> scatteredObjects;

private:
    void OnWake() override { scatteredObjects.clear(); }
};

class ViewSkeleton final : public Component {
public:
    bool showing = true;
};

class Fall final : public Component {};
class PreShadowPass final : public Component {};
/// Grading, the only effect on the whole picture, leaves low-end devices out by itself.
class DisablePostEffectsOnLowEnd final : public Component {};

}  // namespace vt
