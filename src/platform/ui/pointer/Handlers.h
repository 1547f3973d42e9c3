#pragma once

#include "platform/scene/Node.h"

// A component hears of the pointer by also deriving from these. An event starts at the node under the finger and
// climbs to the nearest node with a running handler of its kind, where every such handler gets it.
namespace vt {

/// One moment of a gesture. To forward a drag, pass it to the other handler's methods.
struct PointerEvent {
    Vec2 position;  ///< a screen point
    Vec2 delta;     ///< pixels since the last event of the drag
    Vec2 pressPosition;
    Ref<Node> pressed;  ///< what the finger landed on

    Vec2 Travel() const { return position - pressPosition; }
};

class DownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~DownHandler() = default;
};

class UpHandler {
public:
    /// The press is over, wherever the finger is: it has lifted, or has begun to drag another node.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~UpHandler() = default;
};

class ClickHandler {
public:
    /// The finger has lifted over the node that it landed on, and has dragged no other in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class ExitHandler {
public:
    /// The finger has left the node and its children, or has lifted. Every node that it leaves is told.
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~ExitHandler() = default;
};

class DragHandler {
public:
    /// A finger has landed, and may go on to drag.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    /// Asked when the finger passes the threshold. A drag that is not wanted goes to a handler above that wants it.
    virtual bool WantsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag has ended over the node. The dragged node hears of the end after this.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

}  // namespace vt
