#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/Control.h"

namespace vt {

/// Does something when it is tapped: `Button: {onClick: PopupInbox.OnClose}`.
class Button final : public Control, public ClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace vt
