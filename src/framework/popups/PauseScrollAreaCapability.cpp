/*
 * Saves a scroll area's position and inertia, parks and disables it, and a frame after the restore
 * call enables it and puts both back.
 */
#include "framework/popups/PauseScrollAreaCapability.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/controls/ScrollArea.h"

namespace vt {

VT_CLASS(PauseScrollAreaCapability, Capability, ScrollArea, PausedVNormalizedPosition);

void PauseScrollAreaCapability::PauseScrollArea() {
    // This has to be read before the parking below moves the area.
    vNormalizedPosition = ScrollArea->Position().y;
    inertia = ScrollArea->inertia;
    ScrollArea->SetVerticalPosition(PausedVNormalizedPosition);
    ScrollArea->SetEnabled(false);
}

void PauseScrollAreaCapability::RestoreScrollArea() {
    master->StartRoutine(Restore());
}

Routine PauseScrollAreaCapability::Restore() {
    co_await NextFrame();
    ScrollArea->SetEnabled(true);
    ScrollArea->inertia = inertia;
    ScrollArea->SetVerticalPosition(vNormalizedPosition);
}

}  // namespace vt
