#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

class CanvasGroup;
class ScrollArea;

/// Lets a finger carry its element to a DragTarget. Dropped anywhere else, the element goes back to its place.
class DragObject final : public Element, public DragHandler {
public:
    static inline Ref<DragObject> CurrentlyDragging;

    /// A drag that starts out vertically scrolls the list instead.
    bool VecticalDragStartOnly = false;
    /// Set by whoever accepts the drop, and then gives the element its new parent.
    bool SuccessfulDrag = false;

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// A component, if there is one, that is switched off for the length of a drag.
    struct Paused {
        Ref<Component> component;
        bool wasEnabled = false;

        static Paused Pause(Ref<Component> component);
        void Resume() const;
    };

    void OnWake() override { FindSurroundings(); }

    void FindSurroundings();
    void PickUp();
    void PutDown();
    static Routine ResumeNextFrame(Paused paused);

    Ref<Rect> canvasRect;
    Ref<Rect> panelRect;
    Ref<ScrollArea> scrollArea;
    Ref<CanvasGroup> rayGroup;

    bool canDrag = true;  ///< this gesture moves the element
    Vec2 pointerOffset;
    Vec3 originalPosition;
    int originalSiblingIndex = 0;
    Paused button, layout, scrolling;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
