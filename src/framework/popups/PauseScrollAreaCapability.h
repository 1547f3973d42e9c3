#pragma once

#include "framework/component/Capability.h"
#include "framework/component/MPBehaviour.h"

namespace vt {

class ScrollArea;

/// Holds a view's scroll area still while its content is rebuilt, and puts it back where it was.
class PauseScrollAreaCapability : public CapabilityOf<MPBehaviour> {
public:
    Ref<vt::ScrollArea> ScrollArea;
    float PausedVNormalizedPosition = 0;  ///< shown meanwhile; 1 is the top

    void PauseScrollArea();
    /// Takes effect a frame later, when the new content has been laid out.
    void RestoreScrollArea();

private:
    Routine Restore();

    float vNormalizedPosition = 0;
    bool inertia = false;
};

}  // namespace vt
