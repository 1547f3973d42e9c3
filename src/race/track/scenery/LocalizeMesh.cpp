/*
 * Swaps the mesh once, as the node wakes, and does nothing if the renderer or the replacement is
 * missing or the setting is off.
 */
#include "race/track/scenery/LocalizeMesh.h"

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"

namespace vt {

VT_CLASS(LocalizeMesh, Component, CNMesh);

void LocalizeMesh::OnWake() {
    const Ref<MeshRenderer> renderer = GetNode().Get<MeshRenderer>();
    if (renderer && CNMesh && Game::settings().CNVersion) {
        renderer->mesh = CNMesh;
    }
}

}  // namespace vt
