#pragma once

#include "platform/scene/Component.h"

namespace vt {

/// Holds a race's frame rate by drawing fewer pixels, for a player who has chosen reduced quality.
class RenderScaleOptimizer final : public Component {
private:
    void OnStart() override;
    void OnLateFrame() override;

    void FollowFrameRate();

    float MinRenderScale = 1;  ///< the least that it falls to
    float RenderScale = 1;     ///< the most that it rises to
    float CurrentScale = 1;
};

}  // namespace vt
