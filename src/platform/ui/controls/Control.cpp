/*
 * Keeps a control's pressed state and shows it as the tint of a graphic. Pointer events, field
 * changes and disabling lead to ShowState, which works the tint out afresh from `pressed` and
 * `interactable`, so no earlier tint has to be remembered.
 */
#include "platform/ui/controls/Control.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/pointer/Pointer.h"

namespace vt {

VT_CLASS(Control, Component, interactable, face, pressedTint, disabledTint);

void Control::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

bool Control::IsUsable() const {
    return IsRunning() && interactable && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::OnPointerDown(const PointerEvent&) {
    if (IsUsable()) {
        Pointer::Select(GetNode());
        SetPressed(true);
    }
}

void Control::OnPointerUp(const PointerEvent&) {
    // Letting go is not tied to IsUsable, so a control that is locked while held does not stay
    // pressed.
    SetPressed(false);
}

void Control::OnPointerExit(const PointerEvent&) {
    SetPressed(false);
}

void Control::OnFieldsChanged() {
    ShowState();
}

void Control::OnWake() {
    OnFieldsChanged();
}

void Control::OnDisable() {
    SetPressed(false);
}

void Control::SetPressed(bool value) {
    pressed = value;
    ShowState();
}

void Control::ShowState() {
    // Without a `face`, the graphic on the control's own node is tinted; with neither, nothing
    // happens.
    if (Graphic* graphic = face ? face.Get() : GetNode().Peek<Graphic>()) {
        const Color usableTint = pressed ? pressedTint : kWhite;
        graphic->tint = interactable ? usableTint : disabledTint;
    }
}

}  // namespace vt
