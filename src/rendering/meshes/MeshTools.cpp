/*
 * Works on whole meshes in three separate ways: joining many into one, bending normals, and
 * measuring the depth behind each vertex. The joining goes through JoinTriangles, and the bending
 * edits a copy that the component owns. The measuring puts a temporary inside-out collider on the
 * node, casts a fan of rays inward from each distinct position, writes the results to the
 * renderer's own mesh as tangents, and removes the collider.
 */
#include "rendering/meshes/MeshTools.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "platform/core/log/Console.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "rendering/meshes/MeshJoiner.h"

namespace vt {
namespace {

constexpr float kFanDegrees = 90;
constexpr float kRayHeadStartMetres = 0.001f;

Ref<Mesh> InsideOut(MeshData data) {
    for (std::vector<uint32_t>& part : data.parts) {
        // Reversing the whole list also reverses each triangle: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        // Rays from within then meet the front of the far side.
        std::ranges::reverse(part);
    }
    return Assets::Create<Mesh>(std::move(data));
}

}  // namespace

VT_CLASS(AOBaker, Component, meshes, filter);
VT_CLASS(NormalSkewer, Component, amount);
VT_CLASS(SSSMeshAnalyzer, Component, rays);

void AOBaker::Bake() const {
    MeshData combined;
    for (const Ref<MeshRenderer>& renderer : meshes->GetAllInChildren<MeshRenderer>()) {
        if (renderer->mesh) {
            for (const std::vector<uint32_t>& part : renderer->mesh->Data().parts) {
                JoinTriangles(combined, 0, renderer->mesh->Data(), part, renderer->GetNode().LocalToWorld());
            }
        }
    }
    combined.ComputeNormals();

    filter->mesh = Assets::Create<Mesh>(std::move(combined));
    filter->mesh->SetName("Combined");
    // As an error, so that it is seen whatever the console's threshold.
    Console::Error("{}", filter->mesh->Data().positions.size());
}

void NormalSkewer::Skew() {
    MeshRenderer& renderer = *GetNode().Get<MeshRenderer>();
    // Later calls go on from the normals that the last call left, so the bend adds up.
    if (!ownMesh) {
        ownMesh = Assets::Create<Mesh>(renderer.mesh->Data());
        renderer.mesh = ownMesh;
    }

    MeshData& data = ownMesh->Edit();
    std::vector<Vec3> skewed(data.positions.size());
    for (const std::vector<uint32_t>& part : data.parts) {
        for (size_t first = 0; first + 2 < part.size(); first += 3) {
            const std::array corners{part[first], part[first + 1], part[first + 2]};
            const Vec3 middle =
                (data.positions[corners[0]] + data.positions[corners[1]] + data.positions[corners[2]]) / 3.f;
            for (const uint32_t corner : corners) {
                // The way to the middle keeps its length, so larger triangles bend more. For a
                // corner 2 from the middle, with a normal upright on the face and an amount of
                // 0.1, 0.9 of the normal is mixed with 0.2 along the face, a tilt of about 12.5
                // degrees. A shared vertex keeps the result of its last triangle.
                skewed[corner] =
                    Normalized(LerpUnclamped(data.normals.at(corner), middle - data.positions[corner], amount));
            }
        }
    }
    data.normals = std::move(skewed);
}

void NormalSkewer::OnDestroy() {
    Destroy(ownMesh);
}

Ref<Mesh> SSSMeshAnalyzer::Analyze() const {
    const Ref<Mesh> mesh = GetNode().Get<MeshRenderer>()->mesh;
    const Ref<MeshCollider> inside = GetNode().Add<MeshCollider>();
    inside->SetMesh(InsideOut(mesh->Data()));

    // Both sides of a seam get the same answer.
    std::map<std::array<float, 3>, Vec4> byPosition;
    MeshData& data = mesh->Edit();
    data.tangents.clear();
    int wrong = 0;
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3 position = data.positions[i];
        const auto [known, isNew] = byPosition.try_emplace({position.x, position.y, position.z});
        if (isNew) {
            const std::optional<Vec4> measured = MeasureBehind(position, data.normals.at(i));
            // A vertex with no hit behind it gets a zero tangent, so the list stays as long as the
            // positions.
            known->second = measured.value_or(Vec4());
            wrong += measured ? 0 : 1;
        }
        data.tangents.push_back(known->second);
    }
    Console::Info("Wrong ratio {}", static_cast<float>(wrong) / static_cast<float>(data.positions.size()));

    DestroyNow(inside->GetMesh());
    DestroyNow(inside);
    return mesh;
}

std::optional<Vec4> SSSMeshAnalyzer::MeasureBehind(Vec3 position, Vec3 normal) const {
    const Node& node = GetNode();
    // With 2 rays to each side the step is 90 / 5 = 18 degrees, so both turns run from -36 to 36
    // and 25 rays are cast.
    const float step = kFanDegrees / static_cast<float>(2 * rays + 1);

    std::vector<Vec3> ways;
    for (int roll = -rays; roll <= rays; ++roll) {
        for (int yaw = -rays; yaw <= rays; ++yaw) {
            const Vec3 direction = FromEuler(Vec3(0, yaw, roll) * step) * -node.DirectionToWorld(normal);
            // The small head start lifts the origin off the surface that the ray leaves.
            if (const auto hit =
                    Physics::CastRay(node.PointToWorld(position) + direction * kRayHeadStartMetres, direction)) {
                ways.push_back(direction * hit->distance);
            }
        }
    }
    if (ways.empty()) {
        return {};
    }

    const auto count = static_cast<float>(ways.size());
    const Vec3 mean = std::accumulate(ways.begin(), ways.end(), Vec3()) / count;
    float unevenness = 0;
    for (const Vec3& way : ways) {
        // For two ways of lengths 1 and 3 in one direction the mean is 2, and the sum is 3 / 2 + 5
        // / 2 = 4.
        unevenness += std::abs(LengthSquared(mean) - LengthSquared(way)) / count;
    }
    return Vec4(node.DirectionToLocal(mean), unevenness);
}

}  // namespace vt
