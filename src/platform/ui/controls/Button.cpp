/*
 * Passes a click on to `onClick` if the control is usable at that moment.
 */
#include "platform/ui/controls/Button.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(Button, Control, onClick);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        onClick();
    }
}

}  // namespace vt
