/*
 * Keeps a mesh's bounds in step with its data, measuring them when they are first asked for after
 * an edit.
 */
#include "platform/render/mesh/Mesh.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(Mesh, Asset, primitive, data);

MeshData& Mesh::Edit() {
    ++revision;
    measuredBounds.reset();
    return data;
}

Bounds Mesh::LocalBounds() const {
    if (fixedBounds) {
        return *fixedBounds;
    }
    if (!measuredBounds) {
        measuredBounds = data.Measure();
    }
    return *measuredBounds;
}

void Mesh::ForgetVertices() {
    // Taken before the vertices go, since an empty list would measure as a point at the origin.
    measuredBounds = LocalBounds();
    MeshData triangles;
    triangles.parts = std::move(data.parts);
    data = std::move(triangles);
}

// Indices are checked before ComputeNormals follows them.
void Mesh::OnLoaded() {
    if (primitive) {
        data = MakePrimitive(*primitive);
    } else if (!data.IsSound()) {
        throw ContentError(fmt::format("The mesh \"{}\" uses vertices that it does not have", Name()));
    } else if (data.normals.empty()) {
        data.ComputeNormals();
    }
}

}  // namespace vt
