#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vt {

class Camera;
class RenderTexture;

/// Has cameras draw into one shared texture in the shape of the screen, which a menu then shows.
class MainRenderTexture final : public Component {
public:
    /// None until the first of these components has woken.
    static inline Ref<RenderTexture> Texture;

    int width = 1024;  ///< pixels
    std::vector<Ref<Camera>> cameras;

    void SetRenderTextureResolution() const;

private:
    void OnWake() override { SetRenderTextureResolution(); }

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
