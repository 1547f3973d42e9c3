#pragma once

#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

/// The events of one finger, from landing to lifting. Any handler may destroy or switch off any node on the way.
class Gesture {
public:
    explicit Gesture(const Touch& landing);

    int Finger() const { return finger; }

    void Begin();
    void MoveTo(Vec2 position);
    void Lift();
    /// Ends with neither a click nor a drop.
    void Abandon();

    void CancelClick() { clickReceiver = nullptr; }

    /// The node that wants the drag, given the finger's travel so far: the pressed one's receiver or the first above it
    /// that wants it. None when no handler does.
    Ref<Node> DragReceiver() const { return FindWillingDragReceiver(); }

private:
    void Hover(Ref<Node> node);
    void BeginDrag();
    Ref<Node> FindWillingDragReceiver() const;
    void EndPress();
    void EndDrag();

    int finger;
    bool isWheel;
    PointerEvent event;
    bool dragging = false;

    /// The node under the finger, followed by its ancestors.
    std::vector<Ref<Node>> hovered;
    Ref<Node> upReceiver;
    Ref<Node> clickReceiver;
    Ref<Node> dragReceiver;
};

}  // namespace vt
