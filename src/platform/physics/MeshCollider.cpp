/*
 * Offers its mesh as a collision shape by pointing into its own MeshCopy, so asking for the shape
 * duplicates no triangles.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/mesh/Mesh.h"

namespace vt {

VT_CLASS(MeshCollider, Collider, mesh);

void MeshCollider::SetMesh(Ref<Mesh> value) {
    mesh = value;
    OnFieldsChanged();
}

Collider::Shape MeshCollider::WorldShape() const {
    return &copy.Of(mesh, GetNode());
}

}  // namespace vt
