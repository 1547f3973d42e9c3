#pragma once

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace vt {

/// Shines along its node's z axis. A camera is lit by one sun (see Lighting); a spot only holds values, for whoever
/// hands them to shaders.
class Light final : public Component {
public:
    enum class Kind { Sun, Spot };

    Kind kind = Kind::Sun;
    Color color;
    float intensity = 1;
    bool castShadows = true;
    float shadowStrength = 1;  ///< the share of the light that a shadow takes away
    float range = 10;          ///< of a spot, in scene units
    float coneAngle = 30;      ///< of a spot, in degrees

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vt
