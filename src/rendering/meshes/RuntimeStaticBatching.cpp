/*
 * Merges the renderers below a node into larger meshes. Batch waits for skinned meshes to be
 * baked, gathers the renderers that qualify and passes them to Combine, which sorts their
 * triangles into groups of equal look, builds a node for each group and then switches the
 * originals off. The batch meshes belong to the component and go with it, but the originals are
 * not switched on again.
 */
#include "rendering/meshes/RuntimeStaticBatching.h"

#include <algorithm>
#include <chrono>

#include "game/controller/Game.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"
#include "platform/physics/Body.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "rendering/meshes/BakeSkinnedMesh.h"
#include "rendering/meshes/MeshJoiner.h"

namespace vt {
namespace {

constexpr int kLowMemoryMegabytes = 1024;
constexpr size_t kMostMaterials = 2;
/// A batch is drawn whole when any of it is in view, so it stays about as large as the view.
constexpr float kCellMetres = 100;

/// What the meshes of one batch have in common.
struct Look {
    Ref<Material> material;
    CastShadows castShadows = CastShadows::On;
    bool receiveShadows = true;
    int layer = 0;
    Vec3 cell;

    // Compares all the fields, so a field added here also splits batches.
    bool operator==(const Look&) const = default;
};

struct Group {
    Look look;
    MeshData data;
};

// Meshes without parts must stay out, because AddToGroups takes one from the number of parts.
bool CanBatch(const Ref<MeshRenderer>& renderer) {
    return renderer->IsEnabled() && renderer->GetNode().Tag() != "SkipStaticBatching" && renderer->mesh &&
           !renderer->mesh->Data().parts.empty() && renderer->materials.size() <= kMostMaterials;
}

void AddToGroups(std::vector<Group>& groups, const MeshRenderer& renderer, const Mat4& worldToRoot) {
    const MeshData& source = renderer.mesh->Data();
    // A centre at x 250 and z -30 gives the cell (2, 0, -1). Height is dropped, so things above
    // one another share a cell.
    const Vec3 cell = glm::floor(renderer.WorldBounds().center / kCellMetres) * Vec3(1, 0, 1);

    for (size_t slot = 0; slot < renderer.materials.size(); ++slot) {
        const Look look{renderer.MaterialAt(slot), renderer.castShadows, renderer.receiveShadows,
                        renderer.GetNode().Layer(), cell};
        auto group = std::ranges::find(groups, look, &Group::look);
        if (group == groups.end()) {
            group = groups.insert(group, {look, {}});
        }
        // Slots past the last part draw that part again: with one part and two materials, both
        // slots use part 0.
        JoinTriangles(group->data, 0, source, source.parts[std::min(slot, source.parts.size() - 1)],
                      worldToRoot * renderer.GetNode().LocalToWorld());
    }
}

}  // namespace

VT_CLASS(StaticMark, Component);
VT_CLASS(SetToStatic, Component);
VT_CLASS(RuntimeStaticBatching, Component);

void SetToStatic::OnWake() {
    std::vector<Node*> nodes;
    // The nodes are gathered first, so that no component is added during the walk.
    GetNode().Walk(Search::Active, [&](Node& node) { nodes.push_back(&node); });
    for (Node* node : nodes) {
        if (!node->Get<Body>()) {
            node->GetOrAdd<StaticMark>();
        }
    }
}

void RuntimeStaticBatching::OnDestroy() {
    for (const Ref<Mesh>& batch : batches) {
        Destroy(batch);
    }
}

Routine RuntimeStaticBatching::Batch() {
    if (Device::Current().memoryMegabytes <= kLowMemoryMegabytes) {
        co_return;
    }
    // The bakers put their plain renderers in place in OnStart, so the gathering below must come
    // after that.
    if (GetNode().GetInChildren<BakeSkinnedMesh>()) {
        co_await NextFrame();
        co_await NextFrame();
    }

    const auto start = std::chrono::steady_clock::now();
    // Those phones find the nearest surface themselves.
    if (const Ref<Camera> camera = Game::MainCamera(); camera && !Device::IsAndroid()) {
        camera->sortsOpaque = false;
    }

    std::vector<Ref<MeshRenderer>> renderers = GetNode().GetAllInChildren<MeshRenderer>();
    std::erase_if(renderers, std::not_fn(CanBatch));
    Guard([&] { Combine(renderers); });

    const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
    Console::Info("Runtime static batching took {} {} {}", took.count(), GetNode().Name(), renderers.size());
}

void RuntimeStaticBatching::Combine(const std::vector<Ref<MeshRenderer>>& renderers) {
    // Vertices are stored relative to this node, which is the parent of the batches.
    const Mat4 worldToRoot = glm::inverse(GetNode().LocalToWorld());
    std::vector<Group> groups;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->GetNode().GetOrAdd<StaticMark>();
        AddToGroups(groups, *renderer, worldToRoot);
    }

    for (Group& group : groups) {
        Node& node = *Node::Create("Batch", GetNode());
        node.SetLayer(group.look.layer);
        MeshRenderer& batch = *node.Add<MeshRenderer>();
        batch.mesh = batches.emplace_back(Assets::Create<Mesh>(std::move(group.data)));
        batch.materials = {group.look.material};
        batch.castShadows = group.look.castShadows;
        batch.receiveShadows = group.look.receiveShadows;
    }
    // Comes last, so an exception while the batches are built leaves the originals drawn.
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->SetEnabled(false);
    }
}

}  // namespace vt
