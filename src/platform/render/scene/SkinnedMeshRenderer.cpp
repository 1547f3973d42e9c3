/*
 * Bends the mesh on the CPU by blending the bones' matrices for each vertex. Bake works in a space
 * with the node's position and rotation but not its scale, and BakedToWorld leads from there to
 * the world. WorldBounds and Draw each bake afresh, so a view that sees the mesh costs two bakes.
 */
#include "platform/render/scene/SkinnedMeshRenderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/scene/Scene.h"

namespace vt {

VT_RECORD(SkinnedMeshRenderer::Bone, node, rest, weights);
VT_CLASS(SkinnedMeshRenderer, Renderer, mesh, bones);

MeshData SkinnedMeshRenderer::Bake() const {
    MeshData data = mesh->Data();
    std::vector<Mat4> blends(data.positions.size(), Mat4(0));
    for (const Bone& bone : bones) {
        // Read from the right: take off the rest place, apply the bone's pose, return to baked
        // space. With rest (0, 2, 0), a vertex at (0, 3, 0) lies at (0, 1, 0) from the bone.
        const Mat4 move = glm::translate(glm::inverse(BakedToWorld()) * bone.node->LocalToWorld(), -bone.rest);
        for (size_t i = 0; i < blends.size(); ++i) {
            blends[i] += move * bone.weights.at(i);
        }
    }

    for (size_t i = 0; i < data.positions.size(); ++i) {
        data.positions[i] = Vec3(blends[i] * Vec4(data.positions[i], 1));
    }
    for (size_t i = 0; i < data.normals.size(); ++i) {
        // Normals take no translation, and a blend of rotations can shorten them.
        data.normals[i] = Normalized(glm::mat3(blends.at(i)) * data.normals[i]);
    }
    return data;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return Bake().Measure().Transformed(BakedToWorld());
}

void SkinnedMeshRenderer::Draw(DrawList& list, Placement placement) {
    if (!posed) {
        posed = Assets::Create<Mesh>();
    }
    posed->Edit() = Bake();

    // Baked vertices are already in the world's scale, so the node's LocalToWorld would scale them
    // again.
    placement.toWorld = BakedToWorld();
    for (size_t slot = 0; slot < std::min(materials.size(), posed->Data().parts.size()); ++slot) {
        list.Add(*posed, slot, *MaterialAt(slot), placement);
    }
}

void SkinnedMeshRenderer::OnDestroy() {
    Renderer::OnDestroy();
    DestroyNow(posed);
}

Mat4 SkinnedMeshRenderer::BakedToWorld() const {
    return glm::translate(Mat4(), GetNode().Position()) * glm::mat4_cast(GetNode().Rotation());
}

}  // namespace vt
