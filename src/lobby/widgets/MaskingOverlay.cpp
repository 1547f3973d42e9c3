/*
 * Switches two darkening images, of which the strong one is optional and is shown in addition to
 * the plain one.
 */
#include "lobby/widgets/MaskingOverlay.h"

#include "framework/utilities/SafeSetterExtensions.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(MaskingOverlay, MPBehaviour, Overlay, StrongOverlay, singleton);

void MaskingOverlay::ShowMask(bool strong) {
    Overlay->SetEnabled(true);
    // Showing a weak mask after a strong one switches the strong image off.
    SafeSetEnabled(StrongOverlay, strong);
}

void MaskingOverlay::Hide() {
    Overlay->SetEnabled(false);
    SafeSetEnabled(StrongOverlay, false);
}

}  // namespace vt
