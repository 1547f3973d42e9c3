/*
 * Turns the movement of one finger into handler calls. Begin finds the nodes that are to hear of
 * the release, click and drag, MoveTo keeps track of what the finger is over and starts the drag,
 * and Lift or Abandon closes whatever is still open. One event record is updated along the way and
 * passed to every handler. A wheel gesture goes through the same steps but reaches only drag
 * handlers.
 */
#include "platform/ui/pointer/Gesture.h"

#include <algorithm>

#include "platform/ui/canvas/HitTest.h"
#include "platform/ui/pointer/Pointer.h"

namespace vt {
namespace {

template <class Handler>
void Send(Ref<Node> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!node) {
        return;
    }
    // The list is complete before the first call, so each entry is checked again: an earlier
    // handler may have destroyed or stopped a later one.
    for (const Ref<Component>& ref : HandlersOn<Handler>(*node)) {
        if (Component* component = ref.Get(); component != nullptr && component->IsRunning()) {
            component->Guard([&] { (dynamic_cast<Handler*>(component)->*method)(event); });
        }
    }
}

}  // namespace

Gesture::Gesture(const Touch& landing)
    : finger(landing.finger),
      isWheel(landing.wheelPoint.has_value()),
      event{.position = landing.position,
            .pressPosition = landing.position,
            .pressed = Pointer::NodeAt(landing.wheelPoint.value_or(landing.position))} {}

void Gesture::Begin() {
    dragReceiver = ReceiverOf<DragHandler>(event.pressed);
    if (!isWheel) {
        upReceiver = ReceiverOf<UpHandler>(event.pressed);
        clickReceiver = ReceiverOf<ClickHandler>(event.pressed);
        Hover(event.pressed);
        // Cleared before the down event, so that a control which selects itself in OnPointerDown
        // stays selected.
        Pointer::Select(nullptr);
        Send(ReceiverOf<DownHandler>(event.pressed), &DownHandler::OnPointerDown, event);
    }
    Send(dragReceiver, &DragHandler::OnInitializePotentialDrag, event);
}

void Gesture::MoveTo(Vec2 position) {
    if (position == event.position) {
        return;
    }

    // The exchange stores the new position and yields the old one: from x 100 to x 103 the delta
    // is 3.
    event.delta = position - std::exchange(event.position, position);
    if (!isWheel) {
        Hover(Pointer::NodeAt(position));
    }
    // The first OnDrag follows in the same move. Its delta is only the latest step; the way to the
    // threshold shows in Travel alone.
    if (!dragging && dragReceiver && glm::length(event.Travel()) >= Pointer::DragThreshold()) {
        BeginDrag();
    }
    if (dragging) {
        Send(dragReceiver, &DragHandler::OnDrag, event);
    }
}

void Gesture::Lift() {
    // Looked up before the handlers below run, since they may change what lies under the finger.
    const Ref<Node> under = isWheel ? nullptr : Pointer::NodeAt(event.position);

    EndPress();
    // Receivers are compared, not the nodes hit, so pressing a button's icon and lifting over its
    // label still clicks the button.
    if (clickReceiver && ReceiverOf<ClickHandler>(under) == clickReceiver) {
        Send(clickReceiver, &ClickHandler::OnPointerClick, event);
    }
    if (dragging) {
        Send(ReceiverOf<DropHandler>(under), &DropHandler::OnDrop, event);
    }
    EndDrag();
    Hover(nullptr);
}

void Gesture::Abandon() {
    EndPress();
    EndDrag();
    Hover(nullptr);
}

void Gesture::Hover(Ref<Node> node) {
    std::vector<Ref<Node>> chain;
    for (; node; node = node->Parent()) {
        chain.push_back(node);
    }

    // Ancestors shared by both chains hear nothing: moving from an icon to a label in the same
    // button tells only the icon.
    for (const Ref<Node>& former : std::exchange(hovered, chain)) {
        if (std::ranges::count(chain, former) == 0) {
            Send(former, &ExitHandler::OnPointerExit, event);
        }
    }
}

void Gesture::BeginDrag() {
    dragging = true;
    // A receiver that takes over missed the landing, so it gets the initialize event now. If
    // nobody is willing, the original receiver keeps the drag.
    if (const Ref<Node> willing = FindWillingDragReceiver(); willing && willing != dragReceiver) {
        dragReceiver = willing;
        Send(dragReceiver, &DragHandler::OnInitializePotentialDrag, event);
    }

    // A row that scrolls away under the finger is no longer being pressed.
    if (upReceiver != dragReceiver) {
        EndPress();
    }
    if (clickReceiver != dragReceiver) {
        CancelClick();
    }
    Send(dragReceiver, &DragHandler::OnBeginDrag, event);
}

Ref<Node> Gesture::FindWillingDragReceiver() const {
    const auto wants = [&](const Ref<Component>& handler) {
        return dynamic_cast<DragHandler&>(*handler).WantsDrag(event);
    };

    Ref<Node> node = dragReceiver;
    // One willing handler is enough for its node to take the drag.
    while (node && std::ranges::none_of(HandlersOn<DragHandler>(*node), wants)) {
        node = ReceiverOf<DragHandler>(node->Parent());
    }
    return node;
}

void Gesture::EndPress() {
    // Cleared before sending, so a press that ended when a drag began is not ended again on
    // lifting.
    Send(std::exchange(upReceiver, nullptr), &UpHandler::OnPointerUp, event);
}

void Gesture::EndDrag() {
    if (std::exchange(dragging, false)) {
        Send(dragReceiver, &DragHandler::OnEndDrag, event);
    }
}

}  // namespace vt
