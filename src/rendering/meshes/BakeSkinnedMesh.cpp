/*
 * Bakes the current pose of a skinned mesh into a new mesh, which the component holds and destroys
 * with itself. One component swaps the node's renderer for a plain one, and the other only hands
 * the mesh to a collider.
 */
#include "rendering/meshes/BakeSkinnedMesh.h"

#include "platform/core/reflect/Describe.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/SkinnedMeshRenderer.h"
#include "platform/scene/Scene.h"

namespace vt {

VT_CLASS(BakeSkinnedMesh, Component);
VT_CLASS(BakeSkinnedMeshCollider, Component);

void BakeSkinnedMesh::OnStart() {
    Node& node = GetNode();
    node.SetLocalPosition({});
    node.SetRotation({});

    const Ref<SkinnedMeshRenderer> skinned = node.Get<SkinnedMeshRenderer>();
    baked = Assets::Create<Mesh>(skinned->Bake());
    MeshRenderer& plain = *node.Add<MeshRenderer>();
    plain.mesh = baked;
    // Must come before the skinned renderer, whose look is copied, is destroyed.
    plain.TakeLookOf(*skinned);
    Destroy(skinned);

    // The baked mesh has the world's scale in it.
    node.SetLocalScale(node.LocalScale() / node.Scale());
}

void BakeSkinnedMesh::OnDestroy() {
    Destroy(baked);
}

void BakeSkinnedMeshCollider::OnWake() {
    Node& node = GetNode();
    node.SetLocalPosition({});
    node.SetRotation({});
    // Set before the bake, which takes in the world's scale, so that the node's own scale is not
    // in the vertices.
    node.SetLocalScale(Vec3(1));

    baked = Assets::Create<Mesh>(node.Get<SkinnedMeshRenderer>()->Bake());
    baked->SetName("Baked_" + node.Name());
    node.Get<MeshCollider>()->SetMesh(baked);
}

void BakeSkinnedMeshCollider::OnDestroy() {
    Destroy(baked);
}

}  // namespace vt
