#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/geometry/MeshCopy.h"

namespace vt {

/// The triangles of a mesh, for roads and walls. They are solid from the front only, so walls must face the road.
/// Two mesh colliders never touch each other.
class MeshCollider final : public Collider {
public:
    Ref<Mesh> GetMesh() const { return mesh; }
    /// Set it again after editing the mesh.
    void SetMesh(Ref<Mesh> value);

    Shape WorldShape() const override;

private:
    VT_DESCRIBED;

    OptionalRef<Mesh> mesh;
    mutable MeshCopy copy;
};

}  // namespace vt
