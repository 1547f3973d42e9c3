/*
 * Swaps the scene's lighting for a camera's own as that camera begins to draw, and puts it back
 * when a camera with another helper or none begins, or when the helper is disabled. One hook for
 * each engine leads to BeginRender, and prevRT holds the helper of the camera that began last, if
 * it had one. A filled backup marks that the swap is in force: PreRender fills it, PostRender
 * restores from it and empties it.
 */
#include "rendering/lighting/RTLightingHelper.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/Graphics.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "rendering/SkyboxSetter.h"
#include "rendering/lighting/GroundBounceLight.h"
#include "rendering/lighting/LightProbeTool.h"

namespace vt {
namespace {

/// Listens once for each engine, however many helpers there are.
struct CameraHook : System {
    CameraHook() { Graphics::WhenCameraBegins(&RTLightingHelper::BeginRender); }
};

}  // namespace

VT_CLASS(RTLightingHelper, Component);

void RTLightingHelper::BeginRender(Camera& camera) {
    const Ref<RTLightingHelper> helper = camera.GetNode().Get<RTLightingHelper>();
    // Restoring comes before the next swap, or a second helper would back up the first one's
    // lighting as the scene's.
    if (prevRT && prevRT != helper) {
        prevRT->PostRender();
    }
    if (helper && helper->LightProbeTool && helper->IsEnabled() && camera.IsEnabled()) {
        helper->PreRender();
    }
    prevRT = helper;
}

void RTLightingHelper::SetSHCoefficients(const AmbientProbe& probe) {
    Graphics::GetLighting().ambient = probe;
}

void RTLightingHelper::OnWake() {
    Engine::Use<CameraHook>();
}

void RTLightingHelper::PreRender() {
    ShaderValues& globals = Graphics::Globals();
    Vec4& heightFog = globals.vectors[SkyboxSetter::kHeightFog];
    // When the camera draws twice in a row, what it finds the second time is its own.
    if (!backup) {
        // If the tool applied last is this camera's own, there is no scene tool to run again
        // afterwards.
        const bool sceneHasTool = vt::LightProbeTool::LastApplied != LightProbeTool;
        backup = {Graphics::GetLighting().ambient, globals.numbers, heightFog,
                  sceneHasTool ? vt::LightProbeTool::LastApplied : Ref<vt::LightProbeTool>()};
    }

    heightFog = {};
    LightProbeTool->Recompute();
    // Must follow Recompute, which writes the tool's own cloud strength to the same name.
    globals.numbers[vt::LightProbeTool::kCloudShadowStrength] = 0;
    GroundBounceLight::CleanUp();
}

void RTLightingHelper::PostRender() {
    if (!backup) {
        return;
    }

    ShaderValues& globals = Graphics::Globals();
    for (const char* name : {vt::LightProbeTool::kMainLightOverflow, vt::LightProbeTool::kLightProbeOverflow,
                             vt::LightProbeTool::kCloudShadowStrength}) {
        // A value that nobody had set is left to the shaders' defaults again.
        globals.numbers.erase(name);
        // Extracting a name that the backup lacks gives an empty handle, and inserting that does
        // nothing.
        globals.numbers.insert(backup->numbers.extract(name));
    }
    globals.vectors[SkyboxSetter::kHeightFog] = backup->heightFog;
    GroundBounceLight::ReApplyLast();
    if (backup->tool) {
        backup->tool->Recompute();
    }
    // Comes after the scene tool's Recompute, which writes an ambient probe too, so that the saved
    // one stands.
    SetSHCoefficients(backup->probe);
    backup.reset();
}

const bool RTLightingHelper::forgotten = Engine::RestoreAtEnd(prevRT);

}  // namespace vt
