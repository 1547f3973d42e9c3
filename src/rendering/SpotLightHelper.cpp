/*
 * Publishes a car's head light to the shaders each late frame, under names that end in 1 for the
 * player's and 2 for the opponent's. The light component serves only as the source of the values:
 * it is switched off at the start, and the node's own place and direction are read afresh each
 * time. SkyboxSetter's night flag picks the intensity and decides whether the child nodes show.
 * Putting a spot out blackens its colour alone, so its other globals keep their last values.
 */
#include "rendering/SpotLightHelper.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "garage/preview/CarView3D.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/Graphics.h"
#include "platform/render/scene/Light.h"
#include "rendering/SkyboxSetter.h"

namespace vt {
namespace {

constexpr float kDaylightIntensity = 10;
/// Keeps a beam of almost no angle from dividing by nothing.
constexpr float kLeastHalfConeTangent = 0.01f;

struct SpotNames {
    explicit SpotNames(const std::string& number)
        : color("_SpotLightColor" + number),
          position("_SpotLightPosition" + number),
          direction("_SpotLightDirection" + number),
          config("_SpotLightConfig" + number),
          spread("_SpotLightSpread" + number),
          matrix("_SpotLightMatrix" + number) {}

    std::string color, position, direction, config, spread, matrix;
};

// Both sets of names are built on the first call and handed out by reference, so no strings are
// joined in later frames.
const SpotNames& NamesOf(bool playersLight) {
    static const SpotNames player("1");
    static const SpotNames opponent("2");
    return playersLight ? player : opponent;
}

void PutOut(bool playersLight) {
    Graphics::Globals().colors[NamesOf(playersLight).color] = kBlack;
}

}  // namespace

VT_CLASS(SpotLightHelper, Component, PlayersLight);

void SpotLightHelper::ResetAll() {
    PutOut(true);
    PutOut(false);
}

void SpotLightHelper::Reset() const {
    PutOut(PlayersLight);
}

void SpotLightHelper::OnStart() {
    spotLight = GetNode().Get<Light>();
    if (spotLight) {
        spotLight->SetEnabled(false);
    }
    ForCarView3D = ForCarView3D || static_cast<bool>(GetNode().GetInParents<CarView3D>());
}

void SpotLightHelper::OnLateFrame() {
    if (spotLight) {
        Publish();
    }

    const bool isNight = SkyboxSetter::IsEnvironmentNight;
    // The stored value starts empty, which equals neither true nor false, so the first late frame
    // sets the children whatever the time of day. After that only a change does.
    if (std::exchange(lastWasNight, isNight) != isNight) {
        for (Node* child : std::vector(GetNode().Children())) {
            child->SetActive(isNight && !ForCarView3D);
        }
    }
}

// Reads spotLight without a check, so the caller must have found one, as OnLateFrame does.
void SpotLightHelper::Publish() const {
    const float intensity = SkyboxSetter::IsEnvironmentNight ? spotLight->intensity : kDaylightIntensity;
    const float spread = std::sqrt(spotLight->coneAngle);
    // The shaders expect the two ranges in different forms.
    const float range = PlayersLight ? spotLight->range : 1 / spotLight->range;

    const SpotNames& names = NamesOf(PlayersLight);
    ShaderValues& globals = Graphics::Globals();
    globals.colors[names.color] = spotLight->color;
    globals.vectors[names.position] = Vec4(GetNode().Position(), 0);
    globals.vectors[names.direction] = Vec4(GetNode().Forward(), 0);
    globals.vectors[names.config] = {spread, intensity, range, 1 / spread};
    // Worked out here once, rather than for each vertex: the half angle is the config's first value squared, halved.
    const float halfCone = glm::radians(spread * spread / 2);
    // A cone angle of 64 gives a spread of 8, a half angle of 32 degrees and a tangent near 0.625,
    // so about 1.6 here. The floor on the tangent caps the value at 100.
    globals.numbers[names.spread] = 1 / std::max(std::tan(halfCone), kLeastHalfConeTangent);
    globals.matrices[names.matrix] = glm::inverse(GetNode().LocalToWorld());
}

}  // namespace vt
