/*
 * A tap on a usable toggle and a call from code both end in SetOn, which acts only on a real
 * change.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(Toggle, Control, on, onMark, offMark, onChange);

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) != value) {
        // The marks are switched before the event, so listeners find them up to date.
        OnFieldsChanged();
        onChange(value);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        SetOn(!on);
    }
}

void Toggle::OnFieldsChanged() {
    Control::OnFieldsChanged();
    if (onMark) {
        onMark->SetActive(on);
    }
    if (offMark) {
        offMark->SetActive(!on);
    }
}

}  // namespace vt
