#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

/// Lets content and other components hear a node's presses without being handlers themselves:
/// `PressEvents: {onDown: Steering.Hold, onUp: Steering.Release}`.
class PressEvents final : public Component,
                          public DownHandler,
                          public UpHandler,
                          public ClickHandler,
                          public ExitHandler {
public:
    Event<PointerEvent> onDown;
    Event<PointerEvent> onUp;
    Event<PointerEvent> onClick;
    Event<PointerEvent> onExit;

    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
};

/// The same for drags. It is a class apart, so that hearing presses does not keep drags from the list above.
class DragEvents final : public Component, public DragHandler {
public:
    Event<PointerEvent> onBegin;
    Event<PointerEvent> onDrag;
    Event<PointerEvent> onEnd;

    void OnBeginDrag(const PointerEvent& event) override { onBegin(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEnd(event); }
};

}  // namespace vt
