#pragma once

#include "platform/scene/Component.h"

namespace vt {

/// Spares the battery in the menus: they run at the full frame rate only while something moves or is touched.
class DynamicTargetFPS : public Component {
public:
    /// Whoever moves something asks once in every frame in which it does.
    static void SetFPSBoost() { boostRequested = true; }
    /// For a scroll area's change handler: a reported value that is not all but zero means that the list moves.
    static void BoostWhileScrolling(Vec2 reported) {
        if (glm::dot(reported, reported) > kLeastScrollSquared) {
            SetFPSBoost();
        }
    }

private:
    static constexpr int kRestingRate = 30;
    static constexpr int kFullRate = 60;
    static constexpr float kLeastScrollSquared = 0.001f;

    void OnFrame() override;
    void OnDisable() override;

    static inline bool boostRequested = false;

    int targetFramerate = kRestingRate;  ///< falls by one a frame, so a boost lasts half a second

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
