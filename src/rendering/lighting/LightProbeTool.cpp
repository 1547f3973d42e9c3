/*
 * Builds an ambient probe from the light markers below a node and publishes it with three shader
 * numbers, at once for the scene or later on the call of the camera helper it names.
 */
#include "rendering/lighting/LightProbeTool.h"

#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Engine.h"
#include "rendering/lighting/RTLightingHelper.h"

namespace vt {

VT_CLASS(LightProbeLight, Component, Color, Intensity);
VT_CLASS(LightProbeTool, Component, MainLightOverflow, LightProbeOverflow, GBMaskInterpretation, SpecialCameraTarget);

void LightProbeTool::Recompute() {
    // Gathered only while the list is empty, so repeated calls reuse the markers found first.
    if (Lights.empty()) {
        Lights = GetNode().GetAllInChildren<LightProbeLight>(Search::All);
    }

    AmbientProbe probe;
    for (const Ref<LightProbeLight>& light : Lights) {
        // Only the direction to a marker counts: at equal intensity, one 100 metres away adds as
        // much as one at 1 metre.
        probe.AddLight(Normalized(light->GetNode().Position() - GetNode().Position()), light->Color, light->Intensity);
    }
    Graphics::GetLighting().ambient = probe;

    ShaderValues& globals = Graphics::Globals();
    globals.numbers[kMainLightOverflow] = MainLightOverflow;
    globals.numbers[kLightProbeOverflow] = LightProbeOverflow;
    globals.numbers[kCloudShadowStrength] = GBMaskInterpretation;
    LastApplied = this;
}

void LightProbeTool::OnEnable() {
    if (SpecialCameraTarget) {
        // Publishes nothing yet; the helper calls Recompute when its camera begins to draw.
        SpecialCameraTarget->LightProbeTool = this;
    } else {
        Lights.clear();
        Recompute();
    }
}

const bool LightProbeTool::forgotten = Engine::RestoreAtEnd(LastApplied);

}  // namespace vt
