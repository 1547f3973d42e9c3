#pragma once

#include <optional>

#include "platform/core/math/Box2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/Rect.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

/// Moves `content` inside the rectangle of its parent, the view: with the finger, on after a flick, and back from
/// beyond an end. The view wants a mask, and something that takes touches. Content smaller than the view rests at its
/// pivot's side. A drag across the area's direction goes to whoever wants it above.
class ScrollArea final : public Component, public DragHandler {
public:
    using Requires = Rect;

    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Whether the content can be pulled past its ends.
    bool elastic = true;
    /// Gives the position, in a frame in which the content has moved for whatever reason.
    Event<Vec2> onScroll;

    /// From 0 at the left and bottom ends to 1 at the right and top ones, and beyond while it is pulled past them.
    /// Content that fits the view is at the top left.
    Vec2 Position() const;
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    /// Of the content, in units a second.
    Vec2 Velocity() const { return velocity; }
    void Stop() { velocity = {}; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void OnLateFrame() override;

    Rect& View() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The anchored positions at which the content fills the view.
    Box2 RestingRange() const;

    void SetPosition(int axis, float position);
    void MeasureFinger(float seconds);
    void Coast(float seconds);
    float CoastAlong(float place, float& speed, float low, float high, float seconds) const;
    void ReportMovement();

    bool dragging = false;
    Vec2 draggedThisFrame;
    Vec2 velocity;
    std::optional<Vec2> reportedPlace;
};

}  // namespace vt
