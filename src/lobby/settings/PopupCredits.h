#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

/// Who made the game. It hides the way to the diagnostics, which the staff can tell a player about.
class PopupCredits : public MPBehaviour {
public:
    Singleton<PopupCredits> singleton;
    PopupCapability<PopupCredits> popup;

    void ShowDebugs();
};

}  // namespace vt
