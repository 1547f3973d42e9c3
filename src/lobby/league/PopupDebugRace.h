#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

/// Comes before every league race of a debug build, as the place for a developer's experiments.
class PopupDebugRace : public MPBehaviour {
public:
    Singleton<PopupDebugRace> singleton;
    PopupCapability<PopupDebugRace> popup;

    void OnPlay();
};

}  // namespace vt
