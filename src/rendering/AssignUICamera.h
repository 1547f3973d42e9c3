#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"

namespace vt {

class Camera;
class Material;

/// Keeps the canvas of its node in front of the main camera, which is not known until a race has chosen its lighting.
class AssignUICamera final : public MPBehaviour {
public:
    bool AssignAlwaysPassMaterial = false;
    OptionalRef<Material> AlwaysPassMaterial;  ///< one without a depth test, so that scenery never hides a graphic

    /// The camera is made to see the layer "UI".
    void Set(Ref<Camera> camera) const;

private:
    VT_DESCRIBED;

    void OnWake() override;
    void OnEnable() override;

    Multiton<AssignUICamera> multiton;
};

}  // namespace vt
