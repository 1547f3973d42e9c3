/*
 * Rebuilds the triangles when the mesh, its revision or the node's scale differs from the last
 * call, and sets the node's current pose every time.
 */
#include "platform/physics/geometry/MeshCopy.h"

#include "platform/core/log/Console.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/scene/Node.h"

namespace vt {

const TriangleMesh& MeshCopy::Of(Ref<Mesh> mesh, const Node& node) {
    const Source wanted{mesh, mesh ? mesh->Revision() : 0, node.Scale()};
    if (!triangles || source != wanted) {
        // Remembered for a broken mesh too, so its error is logged once per change and not at each
        // call.
        source = wanted;
        const bool isUsable = mesh && mesh->Data().IsSound();
        if (mesh && !isUsable) {
            Console::Error("{}: the mesh uses vertices that it does not have", node.Path());
        }

        const MeshData nothing;
        triangles.emplace(isUsable ? mesh->Data() : nothing, wanted.scale);
    }

    triangles->pose = {node.Position(), node.Rotation()};
    return *triangles;
}

}  // namespace vt
