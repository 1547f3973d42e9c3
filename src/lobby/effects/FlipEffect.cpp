/*
 * Multiplies each vertex position by -1 along the flagged axes; both flags together give a half
 * turn.
 */
#include "lobby/effects/FlipEffect.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(FlipEffect, MeshEffect, Vertical, Horizontal);

void FlipEffect::Rewrite(FlatMesh& mesh) {
    const Vec3 mirror(Horizontal ? -1 : 1, Vertical ? -1 : 1, 1);
    for (FlatVertex& vertex : mesh.vertices) {
        vertex.position *= mirror;
    }
}

}  // namespace vt
