#pragma once

#include "platform/render/draw/Gpu.h"
#include "platform/render/scene/Camera.h"

namespace vt {

class Light;
class Stage;

/// One drawing of one camera: the sun's shadow map, opaque things, the sky, and then what is blended.
class CameraView {
public:
    CameraView(const Stage& stage, const Camera& camera);

    /// Null stands for the window.
    void DrawInto(const RenderTexture* target);

private:
    const Light* FindSun() const;

    void DescribeCamera();
    void DescribeLighting();
    /// Empty when the view shows none.
    ShadowRange ShadowRangeNow() const;
    void DrawShadowMap();

    const Stage& stage;
    const Camera& camera;
    const Light* sun;
    Pass pass;
};

}  // namespace vt
