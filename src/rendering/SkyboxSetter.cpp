/*
 * Publishes one lighting to the shared graphics state and switches materials to match. Enabling
 * the node applies everything, with the day and night scenery following two frames later;
 * disabling it undoes only the material switches. Of two lightings that switch the same material,
 * the old one must therefore be disabled first, or the new one will not find its Source. Each
 * frame then moves the wind's clock on.
 */
#include "rendering/SkyboxSetter.h"

#include <algorithm>

#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Light.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "rendering/DayNightOnlyObject.h"
#include "rendering/ReplayCamera.h"

namespace vt {
namespace {

void ReplaceBelow(Ref<Node> parent, Ref<Material> from, Ref<Material> to) {
    if (parent) {
        for (const Ref<Renderer>& renderer : parent->GetAllInChildren<Renderer>(Search::All)) {
            std::ranges::replace(renderer->materials, from, to);
        }
    }
}

}  // namespace

VT_RECORD(MaterialSwitcher, Parent, Source, Replacement);
VT_CLASS(SkyboxSetter, Component, MainCamera, skybox, IsNight, MaterialSwitchers, fog, fogColor, fogStartDistance,
         fogEndDistance, heightFogStrenght, heightFogOffset, heightFogSlope, heightFogMaskModifier, WindDirection,
         WindSettings);

void SkyboxSetter::PrepareCamera() {
    // The noted parent doubles as the mark that the pose has been taken, so later calls cannot
    // overwrite it with a pose the car has given.
    if (!cameraParent) {
        const Node& camera = MainCamera->GetNode();
        cameraParent = camera.Parent();
        cameraPosition = camera.LocalPosition();
        cameraRotation = camera.LocalRotation();
    }
}

void SkyboxSetter::ResetCamera() const {
    if (cameraParent) {
        Node& camera = MainCamera->GetNode();
        // The parent comes first, since the noted position and rotation are relative to it.
        camera.SetParent(cameraParent);
        camera.SetLocalPosition(cameraPosition);
        camera.SetLocalRotation(cameraRotation);
    }
}

Vec3 SkyboxSetter::BaseCameraRotation() const {
    return ToEuler(cameraRotation);
}

void SkyboxSetter::Apply() {
    // The backdrop overwrites this object's own fog fields, so it must come before they are
    // published below.
    if (ReplayCamera::ShowsBackdrop()) {
        DrownInBackdrop();
    }

    Lighting& lighting = Graphics::GetLighting();
    lighting.sky = skybox;
    lighting.fog = {fog, fogColor, fogStartDistance, fogEndDistance};
    ApplySun();

    ShaderValues& globals = Graphics::Globals();
    globals.SetKeyword(kSpotLightsKeyword, IsNight);
    // The slope goes out as its inverse and must not be 0: a slope of 4 metres gives 0.25 for each
    // metre.
    globals.vectors[kHeightFog] = {heightFogStrenght, heightFogOffset, heightFogMaskModifier, 1 / heightFogSlope};

    for (const MaterialSwitcher& switcher : MaterialSwitchers) {
        ReplaceBelow(switcher.Parent, switcher.Source, switcher.Replacement);
    }
    SetWind();
}

// A renderer below Parent that used Replacement from the start would be given Source here, as the
// two cannot be told apart.
void SkyboxSetter::UnApply() const {
    for (const MaterialSwitcher& switcher : MaterialSwitchers) {
        ReplaceBelow(switcher.Parent, switcher.Replacement, switcher.Source);
    }
}

void SkyboxSetter::SetWind() const {
    Graphics::Globals().vectors["_WindDirection"] = Vec4(WindDirection, 0);
    Graphics::Globals().vectors["_WindSettings"] = Vec4(WindSettings, 0);
}

// The height fog, wind and sun are not taken and keep the values set on this object.
void SkyboxSetter::Sample() {
    const Lighting& lighting = Graphics::GetLighting();
    skybox = lighting.sky;
    fog = lighting.fog.enabled;
    fogColor = lighting.fog.color;
    fogStartDistance = lighting.fog.start;
    fogEndDistance = lighting.fog.end;
}

void SkyboxSetter::OnEnable() {
    IsEnvironmentNight = IsNight;
    Apply();
    StartRoutine(SwitchScenery());
}

void SkyboxSetter::OnFrame() {
    // The clock wraps at 2π, where whole numbers of sways are back at their start, so the wind
    // does not jump. At 7 seconds it reads about 0.72.
    Graphics::Globals().vectors["_WindSettings"] = Vec4(WindSettings, Repeat(Time::Now(), 2 * kPi));
}

// The sky and the fog are this scene's, and must not hang over the next.
void SkyboxSetter::OnDestroy() {
    Graphics::GetLighting() = {};
    Graphics::Globals().vectors.erase(kHeightFog);
    Graphics::Globals().SetKeyword(kSpotLightsKeyword, false);
}

// The scenery that the race lays out has woken within two frames.
Routine SkyboxSetter::SwitchScenery() const {
    co_await NextFrame();
    co_await NextFrame();
    Multiton<DayNightOnlyObject>::DoIfNotNull([this](DayNightOnlyObject& scenery) { scenery.Apply(IsNight); });
}

void SkyboxSetter::DrownInBackdrop() {
    fog = true;
    fogColor = ReplayCamera::kBackdrop;
    // The fog has the backdrop's colour and is complete at 200 metres, so distant scenery merges
    // into the background.
    fogStartDistance = 150;
    fogEndDistance = 200;
    heightFogStrenght = 10;
    heightFogOffset = -11;
    heightFogSlope = 1000;
}

void SkyboxSetter::ApplySun() const {
    // Each light found below the node loses its shadows, not just the one that becomes the sun.
    if (!Graphics::GetQuality().shadows) {
        for (const Ref<Light>& light : GetNode().GetAllInChildren<Light>()) {
            light->castShadows = false;
        }
    }
    Graphics::GetLighting().sun = GetNode().GetInChildren<Light>();
}

const bool SkyboxSetter::forgotten = Engine::RestoreAtEnd(IsEnvironmentNight);

}  // namespace vt
