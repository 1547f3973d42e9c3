#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace vt {

class Light;

/// Hands a car's head light, the spot on its node, to the shaders. They know two: the player's and the opponent's.
/// The node's children, such as the glow of the lamps, show only at night.
class SpotLightHelper final : public Component {
public:
    bool PlayersLight = true;
    bool ForCarView3D = false;  ///< on a car in the menus, whose lamps never show

    /// Puts both spots out.
    static void ResetAll();
    /// Puts this one out until its next frame.
    void Reset() const;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override { Reset(); }
    /// After the car has tilted to the road.
    int StepOrder() const override { return 1; }

    void Publish() const;

    Ref<Light> spotLight;
    std::optional<bool> lastWasNight;
};

}  // namespace vt
