#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vt {

class LoopMovement;

/// Keeps the traffic below its node switched off while that is too far from the camera to cast a shadow.
class ShadowDistanceEnabler final : public Component {
public:
    float ShadowDistanceOffset = 0;  ///< at right angles to the shadow distance, like the camera's height

private:
    void OnEnable() override;
    void OnFrame() override;

    std::vector<Ref<LoopMovement>> movs;
};

}  // namespace vt
