/*
 * The mesh is cached for one sharpness and rebuilt on request when it is stale, the sharpness
 * differs or the subclass calls it outdated.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/ui/graphics/MeshEffect.h"

namespace vt {

VT_CLASS(Graphic, Element, color, material, rayTarget);

const FlatMesh& Graphic::MeshAt(float pixelsPerUnit) {
    if (!isMeshStale && pixelsPerUnit == builtPixelsPerUnit && !HasOutdated(builtMesh)) {
        return builtMesh;
    }

    // Cleared before building, so that an invalidation during the build leads to another one.
    isMeshStale = false;
    builtPixelsPerUnit = pixelsPerUnit;
    builtMesh.Clear();
    Guard([&] { BuildMesh(builtMesh, pixelsPerUnit); });

    for (Component* component : GetNode().Components()) {
        // Effects run in the order of the node's components, each on the result of the one before.
        if (auto* effect = dynamic_cast<MeshEffect*>(component); effect != nullptr && effect->IsRunning()) {
            effect->Guard([&] { effect->Rewrite(builtMesh); });
        }
    }
    return builtMesh;
}

void Graphic::OnFieldsChanged() {
    InvalidateMesh();
    InvalidateLayout();
}

}  // namespace vt
