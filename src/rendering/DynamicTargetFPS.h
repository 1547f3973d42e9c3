#pragma once

#include "platform/scene/Component.h"

namespace vt {

/// Spares the battery in the menus: they run at the full frame rate only while something moves or is touched.
class DynamicTargetFPS : public Component {
public:
    /// Whoever moves something asks once in every frame in which it does.
    static void SetFPSBoost() { boostRequested = true; }

private:
    static constexpr int kRestingRate = 30;
    static constexpr int kFullRate = 60;

    void OnFrame() override;
    void OnDisable() override;

    static inline bool boostRequested = false;

    int targetFramerate = kRestingRate;  ///< falls by one a frame, so a boost lasts half a second
};

}  // namespace vt
