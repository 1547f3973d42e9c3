#include "platform/render/scene/MeshRenderer.h"

#include <algorithm>

#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"

namespace vt {

VT_CLASS(MeshRenderer, Renderer, mesh);

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetNode().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list, Placement placement) {
    if (!mesh || mesh->Data().parts.empty()) {
        return;
    }

    const size_t lastPart = mesh->Data().parts.size() - 1;
    for (size_t slot = 0; slot < materials.size(); ++slot) {
        if (const Ref<Material> material = MaterialAt(slot)) {
            list.Add(*mesh, std::min(slot, lastPart), *material, placement);
        }
    }
}

}  // namespace vt
