/*
 * Registers the scenery markers for reflection and files each placer under its node's mesh in a
 * shared table, which is reset when an engine ends.
 */
#include "rendering/scenery/Markers.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace vt {

VT_CLASS(BlockPlacer, Component, angle, offset);
VT_CLASS(ScatterRoot, Component, scatteredObjects);
VT_CLASS(ViewSkeleton, Component, showing);
VT_CLASS(Fall, Component);
VT_CLASS(PreShadowPass, Component);
VT_CLASS(DisablePostEffectsOnLowEnd, Component);

void BlockPlacer::Register() {
    if (const Ref<MeshRenderer> renderer = GetNode().Get<MeshRenderer>(); renderer && renderer->mesh) {
        // Keeps an earlier entry, so registering on both wake and enabling changes nothing the
        // second time.
        registry.try_emplace(renderer->mesh, this);
    }
}

const bool BlockPlacer::forgotten = Engine::RestoreAtEnd(registry);

}  // namespace vt
