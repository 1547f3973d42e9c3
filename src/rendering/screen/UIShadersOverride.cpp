/*
 * Keeps one node alive across scenes and gives the "canvas" material the shader of
 * OverridingUIShader.
 */
#include "rendering/screen/UIShadersOverride.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace vt {

VT_CLASS(UIShadersOverride, Component, OverridingUIShader);

void UIShadersOverride::OnWake() {
    if (Instance) {
        Destroy(GetNode());
        return;
    }
    Instance = this;
    Scene::KeepAcrossLoads(GetNode());
}

void UIShadersOverride::OnEnable() {
    // A later component finds the first one in Instance, and so leaves the material alone even if
    // it is enabled before its node goes.
    if (Instance.Get() == this) {
        OverridingUIShader->SetKeyword("FLICKER", false);
        Assets::Load<Material>("canvas")->shader = OverridingUIShader->shader;
    }
}

const bool UIShadersOverride::forgotten = Engine::RestoreAtEnd(Instance);

}  // namespace vt
