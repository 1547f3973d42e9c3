#pragma once

#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace vt {

class RTLightingHelper;

/// Soft light that falls on a LightProbeTool from where this node stands.
class LightProbeLight final : public Component {
public:
    vt::Color Color;
    float Intensity = 1;
};

/// Makes the ambient light from the markers below its node: the scene's, or that of one camera alone.
class LightProbeTool final : public Component {
public:
    static constexpr char kMainLightOverflow[] = "_MainLightOverflow";
    static constexpr char kLightProbeOverflow[] = "_LightProbeOverflow";
    static constexpr char kCloudShadowStrength[] = "_GBLMaskParams";

    static inline Ref<LightProbeTool> LastApplied;

    float MainLightOverflow = 0;     ///< how far sunlight wraps round to the shaded side
    float LightProbeOverflow = 1;    ///< a factor on the ambient light
    float GBMaskInterpretation = 0;  ///< the share of the sunlight that a cloud takes away
    OptionalRef<RTLightingHelper> SpecialCameraTarget;

    void Recompute();

private:
    void OnEnable() override;

    std::vector<Ref<LightProbeLight>> Lights;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
