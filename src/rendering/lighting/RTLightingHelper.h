#pragma once

#include <optional>

#include "platform/render/material/ShaderValues.h"
#include "platform/render/scene/Lighting.h"
#include "platform/scene/Component.h"

namespace vt {

class Camera;
class LightProbeTool;

/// Gives its node's camera an ambient light of its own, without the scene's mist and ground light. The scene's come
/// back when another camera begins to draw.
class RTLightingHelper final : public Component {
public:
    Ref<vt::LightProbeTool> LightProbeTool;  ///< set by the tool that names this as its target

    static void BeginRender(Camera& camera);
    /// Hands a probe to the shaders.
    static void SetSHCoefficients(const AmbientProbe& probe);

private:
    struct SceneLighting {
        AmbientProbe probe;
        ShaderValues::Table<float> numbers;
        Vec4 heightFog;
        Ref<vt::LightProbeTool> tool;
    };

    void OnWake() override;
    void OnDisable() override { PostRender(); }

    void PreRender();
    void PostRender();

    static inline Ref<RTLightingHelper> prevRT;

    std::optional<SceneLighting> backup;  ///< held while the scene's lighting is swapped out

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
