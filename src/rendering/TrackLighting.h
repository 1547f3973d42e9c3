#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"

namespace vt {

class SkyboxSetter;

/// Switches on exactly one of a race scene's lightings: the one that the race or the tutorial names, or else any but
/// the one that the scene had last time.
class TrackLighting final : public MPBehaviour {
public:
    std::vector<Ref<SkyboxSetter>> Alternatives;
    Ref<SkyboxSetter> Current;

    /// Its camera becomes the main one.
    void SetAlternative(Ref<SkyboxSetter> alternative);
    /// For the replay screen. The player's car takes the new camera.
    void NextLighting();

private:
    VT_DESCRIBED;

    void OnWake() override;
    void OnStart() override { StartRoutine(Choose()); }
    /// The race needs a main camera from its first step on.
    int StepOrder() const override { return -1; }

    Routine Choose();
    int DrawIndex() const;

    static inline std::map<std::string, int> prevZoneLightingID;  ///< by scene

    Singleton<TrackLighting> singleton;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
