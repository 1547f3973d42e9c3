#pragma once

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

class Graphic;

/// What buttons, toggles, sliders and input fields share: they can be switched off, and look pressed under a finger.
class Control : public Component, public DownHandler, public UpHandler, public ExitHandler {
public:
    /// The control's own switch. One that is off still takes the touches that land on it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    /// Running and interactable, under groups that are interactable too.
    bool IsUsable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnFieldsChanged() override;

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    VT_DESCRIBED;

    void SetPressed(bool value);
    void ShowState();

    bool interactable = true;
    /// The graphic that shows the state; by default the node's own. Its colour is multiplied by a tint.
    OptionalRef<Graphic> face;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};

    bool pressed = false;
};

}  // namespace vt
