/*
 * Cuts a mesh into slabs by the world depth of its triangles and gives each slab a child node with
 * a renderer. On each enabling the old children and meshes go first, then the slices are laid out
 * from the source's bounds, each whole triangle is handed to one slab, and the filled slabs become
 * meshes. The source renderer is off while slabs stand in for it, and the component owns their
 * meshes until the next enabling or its destruction.
 */
#include "rendering/meshes/HugeMesh.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "rendering/meshes/MeshJoiner.h"

namespace vt {
namespace {

struct Slab {
    Ref<Node> node;
    MeshData data;
};

/// The stretches of the world's z axis that a mesh is cut into. Neighbours may overlap, or leave a gap.
struct Slicing {
    int count = 0;
    float firstCenter = 0;
    float step = 0;
    float halfDepth = 0;

    // With a depth of 120 and a split distance of 50, spans is 2.4, so there are 6 slabs with
    // centres 25 apart, the first 12.5 past the least z, and each reaches 20 to both sides. With a
    // depth of 10 there are 2 slabs that reach 5, so the first 7.5 of the mesh lies in neither.
    Slicing(const Bounds& bounds, float splitDistance) : step(splitDistance / 2) {
        const float spans = bounds.Size().z / splitDistance;
        // A flat mesh or a split distance of zero or less leaves the count at 0, which Split takes
        // as a sign to draw the source whole.
        if (std::isfinite(spans) && spans > 0) {
            count = 2 * CeilToInt(spans);
            firstCenter = bounds.Min().z + step / 2;
            halfDepth = bounds.Size().z / static_cast<float>(count);
        }
    }

    float CenterOf(int slab) const { return firstCenter + step * static_cast<float>(slab); }
    int Nearest(float z) const { return Clamp(RoundToInt((z - firstCenter) / step), 0, count - 1); }

    // Only the corners are tested, and where slabs overlap the lowest number wins.
    std::optional<int> FirstTouching(Vec3 cornerDepths) const {
        for (int slab = 0; slab < count; ++slab) {
            if (glm::any(glm::lessThanEqual(glm::abs(cornerDepths - CenterOf(slab)), Vec3(halfDepth)))) {
                return slab;
            }
        }
        return {};
    }
};

/// Gives the number of indices that no slab touched. Those go to the nearest.
size_t ShareOut(const MeshData& source, const Node& node, const Slicing& slicing, std::vector<Slab>& slabs) {
    size_t leftOut = 0;
    for (size_t part = 0; part < source.parts.size(); ++part) {
        for (size_t first = 0; first + 2 < source.parts[part].size(); first += 3) {
            const std::span triangle = std::span(source.parts[part]).subspan(first, 3);
            const auto depthOf = [&](int corner) { return node.PointToWorld(source.positions[triangle[corner]]).z; };

            const std::optional<int> touching = slicing.FirstTouching({depthOf(0), depthOf(1), depthOf(2)});
            leftOut += touching ? 0 : triangle.size();

            Slab& slab = slabs[touching.value_or(slicing.Nearest(depthOf(0)))];
            // Each call brings one triangle, so the triangles of a slab do not share vertices.
            JoinTriangles(slab.data, part, source, triangle,
                          glm::inverse(slab.node->LocalToWorld()) * node.LocalToWorld());
        }
    }
    return leftOut;
}

}  // namespace

VT_CLASS(HugeMesh, Component, SplitDistance);

void HugeMesh::OnEnable() {
    const auto start = std::chrono::steady_clock::now();
    // Walks a copy, because destroying a child changes the list.
    for (Node* child : std::vector(GetNode().Children())) {
        DestroyNow(child);
    }
    DropMeshes();
    Split(*GetNode().Get<MeshRenderer>());

    totalTime += std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    Console::Info("TotalTime {}", totalTime);
}

void HugeMesh::Split(MeshRenderer& source) {
    const Slicing slicing(source.WorldBounds(), SplitDistance);
    source.SetEnabled(slicing.count == 0);
    if (slicing.count == 0) {
        return;
    }

    std::vector<Slab> slabs(slicing.count);
    for (int i = 0; i < slicing.count; ++i) {
        slabs[i].node = Node::Create(fmt::format("Part_{}", i), GetNode());
        slabs[i].node->SetLayer(GetNode().Layer());
        slabs[i].node->SetPosition({Vec2(GetNode().Position()), slicing.CenterOf(i)});
        // The slab keeps the source's part numbers, even for parts that stay empty in it.
        slabs[i].data.parts.resize(source.mesh->Data().parts.size());
    }
    if (const size_t leftOut = ShareOut(source.mesh->Data(), GetNode(), slicing, slabs); leftOut > 0) {
        Console::Error("{} left out triangles {}", source.mesh->Name(), leftOut);
    }

    for (int i = 0; i < slicing.count; ++i) {
        MeshRenderer& renderer = *slabs[i].node->Add<MeshRenderer>();
        renderer.mesh = slabMeshes.emplace_back(Assets::Create<Mesh>(std::move(slabs[i].data)));
        renderer.mesh->SetName(fmt::format("{}_split{}", source.mesh->Name(), i));
        renderer.TakeLookOf(source);
    }
}

void HugeMesh::DropMeshes() {
    for (const Ref<Mesh>& mesh : std::exchange(slabMeshes, {})) {
        Destroy(mesh);
    }
}

const bool HugeMesh::forgotten = Engine::RestoreAtEnd(totalTime);

}  // namespace vt
