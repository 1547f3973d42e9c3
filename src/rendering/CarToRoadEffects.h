#pragma once

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace vt {

class Material;
class Renderer;

/// Draws a car onto the road below it, in two passes of its node's renderer: the dark under the car, and its
/// reflection on wet or icy ground. The node's box collider, which stays switched off, says how large the car is.
class CarToRoadEffects final : public Component {
public:
    float DefaultOffset = -9;       ///< steps of the depth buffer, on a screen of the reference height
    bool DisabledAddition = false;  ///< no reflection; call Apply after changing it

    /// The tint of the reflection, with its strength as the alpha.
    void SetParams(Color color) const;
    /// Hands the box to the reflection pass.
    void Apply();

private:
    void OnEnable() override { Apply(); }
    void OnDestroy() override;

    void MakePasses(Renderer& renderer);

    Ref<Material> reflection;
};

}  // namespace vt
