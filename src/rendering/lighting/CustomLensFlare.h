#pragma once

#include <vector>

#include "platform/core/math/Gradient.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace vt {

class Camera;
class Material;
class SpriteRenderer;

/// One sprite of a flare.
struct CustomLensFlareData {
    Ref<SpriteRenderer> FlareSprite;
    vt::Color Color;
    float Size = 1;
    float CounterScale = 0;   ///< at 1 the sprite keeps its size on the screen
    float Position = 0;       ///< along the spread; 0 is on the light
    float DirectionFade = 0;  ///< from 0 to 1: how much it fades when the light is seen from the side
};

/// The flare of a lamp that shines along its node's z axis. It fades when the lamp is hidden, far off or turned away.
class CustomLensFlare final : public Component {
public:
    std::vector<CustomLensFlareData> Flares;
    LayerMask BlockingLayers;
    float NormalCameraDistance = 70;       ///< at which the sprites have their own size
    float OverrideMaxCameraDistance = -1;  ///< at which the flare is gone; the camera's far plane unless above 0
    float FadeOutAngle = 90;
    float FadeTime = 0.3f;

    bool EmissionAnimationEnabled = false;
    Gradient EmissionAnimation;  ///< its alpha dims the flare too
    float EmissionAnimationTime = 1;
    OptionalRef<Material> EmissionAnimationMaterial;  ///< gets the colour as "_Emissive"

private:
    void OnEnable() override { ShowSprites(false); }
    void OnFrame() override;

    float StepGlow() const;
    float MaxDistance(const Camera& camera) const;
    bool IsSeenBy(const Camera& camera) const;
    void Arrange(const Camera& camera, float brightness) const;
    void ShowSprites(bool shown) const;

    float visibility = 0;
    float visibilitySpeed = 0;
};

}  // namespace vt
