/*
 * Submits a mesh to the draw list part by part, pairing material slots with parts. Draw picks a
 * level of distant detail from the distance to the bounds, and Add turns it into an index count
 * for each part. Shadows go the same way unless a separate shadow mesh is set, which is drawn
 * without distant detail.
 */
#include "platform/render/scene/MeshRenderer.h"

#include <algorithm>

#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"

namespace vt {

VT_RECORD(DistantDetail, beyond, partSizes);
VT_CLASS(MeshRenderer, Renderer, mesh, distantDetail, shadowMesh);

namespace {

/// A part that the detail does not name was not there yet when the cut was made.
size_t IndicesOf(const DistantDetail& detail, size_t part) {
    return part < detail.partSizes.size() ? detail.partSizes[part] : 0;
}

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetNode().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list, Placement placement) {
    if (!mesh) {
        return;
    }

    const DistantDetail* detail = nullptr;
    if (!distantDetail.empty()) {
        const float distance = list.DistanceTo(WorldBounds());
        // The last step that matches wins, so steps must be listed from near to far. With 20 and
        // 50, a distance of 60 takes the second; listed the other way round, it would take the one
        // for 20.
        for (const DistantDetail& step : distantDetail) {
            if (distance >= step.beyond) {
                detail = &step;
            }
        }
    }
    Add(list, *mesh, placement, detail);
}

void MeshRenderer::DrawAsShadow(DrawList& list, Placement placement) {
    if (shadowMesh) {
        Add(list, *shadowMesh, placement, nullptr);
    } else {
        Draw(list, placement);
    }
}

void MeshRenderer::Add(DrawList& list, const Mesh& drawn, const Placement& placement,
                       const DistantDetail* detail) const {
    // Without this check, the last part's index would wrap round to a huge number.
    if (drawn.Data().parts.empty()) {
        return;
    }
    const size_t lastPart = drawn.Data().parts.size() - 1;
    for (size_t slot = 0; slot < materials.size(); ++slot) {
        if (const Ref<Material> material = MaterialAt(slot)) {
            // Spare materials draw the last part again: three slots on a mesh of two parts draw
            // parts 0, 1 and 1. Parts beyond the last slot are not drawn.
            const size_t part = std::min(slot, lastPart);
            list.Add(drawn, part, *material, placement,
                     detail != nullptr ? IndicesOf(*detail, part) : DrawList::kWholePart);
        }
    }
}

}  // namespace vt
