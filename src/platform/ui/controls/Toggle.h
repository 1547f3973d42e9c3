#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/Control.h"

namespace vt {

/// A switch that a tap turns over.
class Toggle final : public Control, public ClickHandler {
public:
    /// Raised for a change from code too.
    Event<bool> onChange;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;
    void OnFieldsChanged() override;

private:
    VT_DESCRIBED;

    bool on = false;
    // Each is active in its own state only.
    OptionalRef<Node> onMark;
    OptionalRef<Node> offMark;
};

}  // namespace vt
