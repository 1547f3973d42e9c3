#pragma once

#include "platform/scene/Component.h"

namespace vt {

/// Says which stretch in front of its node's camera gets shadows, and how finely. The reduced quality keeps a shorter
/// stretch in a smaller map.
class ShadowVolume final : public Component {
public:
    float NearBottom = 35;  ///< metres from the camera
    float FarTop = 150;
    int Resolution = 1024;                ///< texels along a side of the shadow map
    Ref<ShadowVolume> ReplacementVolume;  ///< stands in for this one while it is set

private:
    void OnLateFrame() override;
};

}  // namespace vt
