/*
 * Hands the main camera to the node's canvas on waking and again whenever the node is enabled, so
 * a camera chosen in the meantime is picked up.
 */
#include "rendering/AssignUICamera.h"

#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Graphic.h"

namespace vt {

VT_CLASS(AssignUICamera, MPBehaviour, multiton, AssignAlwaysPassMaterial, AlwaysPassMaterial);

void AssignUICamera::Set(Ref<Camera> camera) const {
    const Ref<Canvas> canvas = GetNode().Get<Canvas>();
    if (!canvas) {
        return;
    }
    // A null camera is passed on to the canvas too; only the layer step is skipped.
    canvas->SetCamera(camera);
    if (camera) {
        // The layer is added to those the camera already draws, so none is lost.
        camera->layers = camera->layers | LayerMask::Of(Layers::Named("UI"));
    }
}

void AssignUICamera::OnWake() {
    MPBehaviour::OnWake();
    Set(Game::MainCamera());
    if (AssignAlwaysPassMaterial) {
        for (const Ref<Graphic>& graphic : GetNode().GetAllInChildren<Graphic>(Search::All)) {
            graphic->material = AlwaysPassMaterial;
        }
    }
}

void AssignUICamera::OnEnable() {
    Set(Game::MainCamera());
}

}  // namespace vt
