/*
 * Draws a lamp's flare as a row of sprites that are placed, sized and faded anew each frame for
 * the main camera. A frame steps the emission animation, tests whether the camera sees the lamp,
 * and damps the visibility towards 1 or 0. Above a small threshold the sprites are arranged, with
 * glow times visibility as their brightness; below it they are switched off.
 */
#include "rendering/lighting/CustomLensFlare.h"

#include <algorithm>

#include "game/controller/Game.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Physics.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

constexpr float kOcclusionRayMetres = 1000;
/// Damping only nears zero, and less than this shows in no pixel.
constexpr float kLeastVisibility = 0.001f;

}  // namespace

VT_RECORD(CustomLensFlareData, FlareSprite, Color, Size, CounterScale, Position, DirectionFade);
VT_CLASS(CustomLensFlare, Component, Flares, BlockingLayers, NormalCameraDistance, OverrideMaxCameraDistance,
         FadeOutAngle, FadeTime, EmissionAnimationEnabled, EmissionAnimation, EmissionAnimationTime,
         EmissionAnimationMaterial);

void CustomLensFlare::OnFrame() {
    const float glow = StepGlow();
    const Ref<Camera> camera = Game::MainCamera();
    // Without a camera the lamp counts as seen, so the visibility goes on rising, but the sprites
    // stay hidden until there is a camera to arrange them for.
    const bool isSeen = !camera || IsSeenBy(*camera);
    visibility = Damp(visibility, isSeen ? 1 : 0, visibilitySpeed, FadeTime, Time::Delta());

    const bool shows = camera && visibility > kLeastVisibility;
    if (shows) {
        Arrange(*camera, glow * visibility);
    }
    ShowSprites(shows);
}

float CustomLensFlare::StepGlow() const {
    if (!EmissionAnimationEnabled) {
        return 1;
    }
    // With an animation time of 2 seconds, second 5 is 2.5 rounds, which wraps to the middle of
    // the gradient.
    const Color glow = EmissionAnimation.Evaluate(Repeat(Time::Now() / EmissionAnimationTime, 1));
    if (EmissionAnimationMaterial) {
        EmissionAnimationMaterial->colors["_Emissive"] = glow;
    }
    return glow.a;
}

float CustomLensFlare::MaxDistance(const Camera& camera) const {
    return OverrideMaxCameraDistance > 0 ? OverrideMaxCameraDistance : camera.farPlane;
}

bool CustomLensFlare::IsSeenBy(const Camera& camera) const {
    const Vec3 lamp = GetNode().Position();
    const Vec3 toCamera = camera.GetNode().Position() - lamp;
    const Vec3 seen = camera.WorldToViewport(lamp);
    const bool isInView = seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;

    // The ray ends at the camera: what stands behind the viewer hides nothing in front of them.
    const float distance = glm::length(toCamera);
    // The ray is cast last, so a lamp out of view or out of range costs no physics query.
    return isInView && distance < MaxDistance(camera) &&
           !Physics::CastRay(lamp, toCamera, std::min(distance, kOcclusionRayMetres), BlockingLayers);
}

void CustomLensFlare::Arrange(const Camera& camera, float brightness) const {
    const Node& lamp = GetNode();
    const Node& eye = camera.GetNode();
    const float distance = glm::distance(eye.Position(), lamp.Position());
    // Full brightness holds until half the normal distance short of the limit. With 70 and a limit
    // of 500, the fade starts at 465, is 0.5 at 482.5 and 0 at 500.
    const float distanceFade = Clamp01((MaxDistance(camera) - distance) / (NormalCameraDistance / 2));
    // Compares the lamp's direction with where the camera faces, flattened onto the lamp's level
    // plane so that looking up or down does not count. At a FadeOutAngle of 90, 45 degrees off
    // gives 0.5.
    const float angleFade =
        Clamp01(1 - Angle(ProjectOnPlane(-eye.Forward(), lamp.Up()), lamp.Forward()) / FadeOutAngle);
    // The sprites line up from the lamp through the middle of the view, and beyond it as their places grow.
    const Vec3 seen = eye.PointToLocal(lamp.Position());
    // For a sprite with no CounterScale, a Position equal to NormalCameraDistance lands on the
    // view axis, and twice that mirrors the lamp across it.
    const Vec3 spread = -(eye.Right() * seen.x + eye.Up() * seen.y) / NormalCameraDistance;

    for (const CustomLensFlareData& flare : Flares) {
        const float fade = brightness * distanceFade * Lerp(1, angleFade, flare.DirectionFade);
        flare.FlareSprite->color = flare.Color.WithAlpha(flare.Color.a * fade);

        // At 140 metres with a normal distance of 70, a CounterScale of 1 doubles the sprite, and
        // 0.5 makes it 1.5 times as large.
        const float growth = LerpUnclamped(1, distance / NormalCameraDistance, flare.CounterScale);
        Node& sprite = flare.FlareSprite->GetNode();
        sprite.SetLocalScale(Vec3(flare.Size * growth));
        sprite.SetPosition(lamp.Position() + spread * flare.Position * growth);
        // Must follow SetPosition, since the direction to the eye is taken from the sprite's new
        // place.
        sprite.SetRotation(RotationFacing(eye.Position() - sprite.Position()));
    }
}

void CustomLensFlare::ShowSprites(bool shown) const {
    for (const CustomLensFlareData& flare : Flares) {
        flare.FlareSprite->SetEnabled(shown);
    }
}

}  // namespace vt
