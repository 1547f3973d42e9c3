/*
 * Keeps the stage's list of lights in step with the enabled ones, suns and spots alike; each adds
 * itself and erases itself again.
 */
#include "platform/render/scene/Light.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/draw/Stage.h"

namespace vt {

VT_ENUM(Light::Kind, Sun, Spot);
VT_CLASS(Light, Component, kind, color, intensity, castShadows, shadowStrength, range, coneAngle);

void Light::OnEnable() {
    Stage::Get().lights.emplace_back(this);
}

void Light::OnDisable() {
    std::erase(Stage::Get().lights, Ref<Light>(this));
}

}  // namespace vt
