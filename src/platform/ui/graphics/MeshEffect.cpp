/*
 * Asks the graphic on the same node to rebuild its mesh, and does nothing where there is none.
 */
#include "platform/ui/graphics/MeshEffect.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(MeshEffect, Element);

void MeshEffect::InvalidateMesh() const {
    if (Graphic* graphic = GetNode().Peek<Graphic>()) {
        graphic->InvalidateMesh();
    }
}

}  // namespace vt
