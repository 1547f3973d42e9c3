#pragma once

#include <optional>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Frustum.h"
#include "platform/core/math/Ray.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace vt {

class Material;
class RenderTexture;

/// The stretch in front of a camera that gets shadows, in scene units.
struct ShadowRange {
    float from = 0;
    float to = 0;
    /// Whether what lies wholly beyond `to` is drawn without the shadows' work, in shader variants of its own. That
    /// pays where shadows end well short of the view, and costs the memory of the variants.
    bool spareBeyond = false;
};

/// A ball in the world, in scene units.
struct ShadowArea {
    Vec3 center;
    float radius = 0;
};

/// Draws what lies along its node's z axis, each frame while it is running. The node's scale is ignored.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points are the same in the pixels of the
/// target. The z of both is the distance in front of the camera, in scene units.
class Camera final : public Component {
public:
    /// What is wiped before drawing. Sky falls back on the background colour while the lighting has no sky.
    enum class Clear { Sky, Color, Depth, Nothing };

    bool orthographic = false;
    float fieldOfView = 60;      ///< degrees from the bottom edge to the top
    float orthographicSize = 5;  ///< scene units from the middle to the top edge
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Vec2 lensShift;  ///< moves the view right and up without turning it; 1 is half the picture

    LayerMask layers;
    Clear clear = Clear::Sky;
    Color background = kBlack;
    int order = 0;            ///< higher ones draw later
    bool sortsOpaque = true;  ///< from front to back, so that hidden pixels are not worked out

    OptionalRef<RenderTexture> target;  ///< the screen when there is none
    /// Redraws the camera's finished picture, which it gets as its main texture. It costs a pass over every pixel.
    OptionalRef<Material> effect;

    std::optional<ShadowRange> shadowRange;  ///< never reaches past the quality's shadow distance
    int shadowResolution = 1024;             ///< texels along a side of the shadow map
    /// Where set, the shadow map covers this alone rather than all of the view within the range: for a camera that
    /// looks at one thing, whose shadows then get every texel.
    std::optional<ShadowArea> shadowArea;

    /// The running cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> All();
    /// The first running camera whose node has this tag.
    static Ref<Camera> Tagged(std::string_view tag);

    /// Draws into the target texture at once, even while the camera is disabled.
    void RenderNow();

    /// Whether nothing of the earlier picture is left.
    bool WipesColor() const { return clear == Clear::Sky || clear == Clear::Color; }

    Vec2 PixelSize() const;
    float Aspect() const;

    Mat4 WorldToView() const;
    Mat4 Projection() const;
    Mat4 WorldToClip() const { return Projection() * WorldToView(); }
    Frustum ViewFrustum() const { return Frustum(WorldToClip()); }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// These start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of what is seen at a distance.
    Vec2 HalfSpanAt(float distance) const;
};

}  // namespace vt
