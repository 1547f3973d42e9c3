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
    void SetAntialiasing() const;
    static void LowerResolutionOnLargeApplePhones();

    Singleton<SceneReadyMarker> singleton;

    /// As the drawing had it when the first scene came, so that every scene can go back to it.
    static inline int OriginalAntialiasing = -1;
    static inline int OriginalResolutionW = -1;
    static inline int OriginalResolutionH = -1;

    std::vector<Ref<Node>> ActivateAtWake;
    float ShadowDistance = 200;                 ///< scene units
    bool DisableAntiAliasingOnOpenGL2 = false;  ///< on low-end devices and iPads
    bool DisablePhysics = false;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
