#pragma once

#include "platform/render/scene/Camera.h"

namespace vt {

class Rect;

/// Puts what the camera on its node sees between the layers of the interface. All of them share one texture, so only
/// one should be running at a time.
class SandwichObject final : public Component {
public:
    using Requires = Camera;

    OptionalRef<Rect> UIPosition;  ///< gives the picture its size; a RawImage there shows it

    /// The shared texture, made anew when its size in pixels differs. None for a size without area.
    static Ref<RenderTexture> PrepareTexture(float w, float h);
    Ref<RenderTexture> GetTexture() const;

private:
    void OnWake() override { SelfCamera = GetNode().Get<Camera>(); }
    void OnLateFrame() override;

    static inline Ref<RenderTexture> rt;

    Ref<Camera> SelfCamera;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
