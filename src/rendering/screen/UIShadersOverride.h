#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Material;

/// Draws the whole interface with another shader. The first one outlives its scene, and later ones destroy themselves.
class UIShadersOverride final : public Component {
public:
    static inline Ref<UIShadersOverride> Instance;

    Ref<Material> OverridingUIShader;

private:
    void OnWake() override;
    void OnEnable() override;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
