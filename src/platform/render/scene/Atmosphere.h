#pragma once

#include "platform/render/scene/Lighting.h"
#include "platform/scene/Component.h"

namespace vt {

/// Lets content set the sky, the fog and the ambient light. They are back at their defaults once it is disabled.
class Atmosphere final : public Component {
public:
    OptionalRef<Material> sky;
    Fog fog;
    Color skyLight = Lighting::kDefaultSkyLight;        ///< on surfaces that face up
    Color groundLight = Lighting::kDefaultGroundLight;  ///< on those that face down

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vt
