#pragma once

#include <vector>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace vt {

class Camera;
class Texture;

/// Tells the shaders the colour of the ground in view, so that they can throw its light up onto things.
///
/// The node holds a collider with texture coordinates on the layer "GroundBounceLight", and a renderer that is never
/// drawn: its first material has the ground's texture, and a second may have one of cloud shadows.
class GroundBounceLight final : public Component {
public:
    static constexpr int screenPointsW = 12;
    static constexpr int screenPointsH = 18;

    bool Disabled = false;
    bool MainLightMask = true;   ///< whether the clouds count
    Vec2 MainLightMaskMovement;  ///< textures a second
    float LightOverflow = 0;     ///< how far the light wraps round to the top of things
    float LightOverburn = 1;     ///< a factor on the ground's colours
    float LightAngle = 1;        ///< how fast the light fades with height

    /// Publishes ground that gives no light.
    static void CleanUp();
    static void ReApplyLast();

private:
    void OnWake() override;
    void OnEnable() override { CleanUp(); }
    void OnDisable() override { CleanUp(); }
    void OnLateFrame() override;

    void FindGroundInView(const Camera& camera);
    void FindCorners();
    void SampleGrid(std::vector<Color>& points) const;
    void PublishPlacement() const;
    bool HasClouds() const { return cloudTex && MainLightMask; }

    static inline Ref<GroundBounceLight> lastAppliedBounceLight;

    Ref<Texture> tex;
    Ref<Texture> cloudTex;
    Vec2 cloudTexOffset;
    Vec2 cloudTexScale{1};

    Bounds camGB;  ///< the ground that the camera saw last
    Vec2 blUV;
    Vec2 trUV;
    Vec4 bltrPos{0, 0, 1, 1};  ///< its least x and z, and 1 / its size along them

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
