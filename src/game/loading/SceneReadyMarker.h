#pragma once

#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"

namespace vt {

/// Every scene holds one. It sets the quality that the device can afford there, and tells the loader when to go.
class SceneReadyMarker : public MPBehaviour {
public:
    /// Set by the scene's controller once it has set the scene up.
    bool Ready = false;

    /// False too while there is no marker.
    static bool IsSceneReady();

    static int CurrentTargetFPS();
    static float GetRenderScale();
    static float GetMinRenderScale();

private:
    VT_DESCRIBED;

    void OnWake() override;
    void OnEnable() override;

    Singleton<SceneReadyMarker> singleton;

    std::vector<Ref<Node>> ActivateAtWake;
    float ShadowDistance = 200;  ///< scene units
    bool DisablePhysics = false;
};

}  // namespace vt
