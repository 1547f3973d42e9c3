/*
 * Replaces the whole shared lighting on enabling and again on disabling, so a sun set there is
 * cleared, and later changes to these fields wait for the next enabling.
 */
#include "platform/render/scene/Atmosphere.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"

namespace vt {

VT_CLASS(Atmosphere, Component, sky, fog, skyLight, groundLight);

void Atmosphere::OnEnable() {
    Graphics::GetLighting() = {sky, fog, AmbientProbe::FromSkyAndGround(skyLight, groundLight)};
}

void Atmosphere::OnDisable() {
    Graphics::GetLighting() = {};
}

}  // namespace vt
