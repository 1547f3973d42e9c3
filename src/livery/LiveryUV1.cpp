/*
 * Finds the bounds of a mesh's texture coordinates in one pass, then stores each vertex's relative
 * place within them in a second.
 */
#include "livery/LiveryUV1.h"

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(LiveryUV1, MeshEffect);

void LiveryUV1::Rewrite(FlatMesh& mesh) {
    // Starts inverted, so that coordinates within 0 to 1 set both bounds. With u from 0.25 to 0.5,
    // 0.375 becomes 0.5.
    Vec2 least(1);
    Vec2 most(0);
    for (const FlatVertex& vertex : mesh.vertices) {
        least = glm::min(least, vertex.uv);
        most = glm::max(most, vertex.uv);
    }
    for (FlatVertex& vertex : mesh.vertices) {
        vertex.uv2 = {InverseLerp(least.x, most.x, vertex.uv.x), InverseLerp(least.y, most.y, vertex.uv.y)};
    }
}

}  // namespace vt
