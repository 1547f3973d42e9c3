/*
 * Carries an element with the finger, or hands the gesture to the surrounding ScrollArea.
 * OnBeginDrag chooses between the two through canDrag, and the later handlers follow that choice.
 * PickUp moves the element from its panel to the canvas, and PutDown either accepts its new parent
 * or restores the old place, depending on SuccessfulDrag, which the receiver must have set by
 * then.
 */
#include "lobby/widgets/DragObject.h"

#include <cmath>

#include "framework/utilities/SafeSetterExtensions.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace vt {

VT_CLASS(DragObject, Element, VecticalDragStartOnly);

DragObject::Paused DragObject::Paused::Pause(Ref<Component> component) {
    // The state is read before switching off, so that Resume leaves a component off that was off
    // already.
    const Paused paused{component, component && component->IsEnabled()};
    SafeSetEnabled(component, false);
    return paused;
}

void DragObject::Paused::Resume() const {
    SafeSetEnabled(component, wasEnabled);
}

void DragObject::FindSurroundings() {
    const Ref<Node> parent = GetNode().Parent();
    // Without a canvas above the parent, panelRect stays unset on waking, and OnBeginDrag then
    // refuses to carry the element.
    if (const Ref<Canvas> canvas = parent ? parent->GetInParents<Canvas>() : nullptr) {
        canvasRect = canvas->GetRect();
        panelRect = parent->Get<Rect>();
        scrollArea = parent->GetInParents<ScrollArea>();
        rayGroup = GetNode().GetOrAdd<CanvasGroup>();
    }
}

void DragObject::OnInitializePotentialDrag(const PointerEvent& event) {
    if (const auto pressed = panelRect ? panelRect->ScreenToLocal(event.position) : std::nullopt) {
        // Remembers where the element was gripped, so that it does not jump to the finger. Pressed
        // at x 30 with the element at 20, it keeps an offset of 10.
        pointerOffset = *pressed - Vec2(GetNode().LocalPosition());
    }
    if (scrollArea) {
        scrollArea->OnInitializePotentialDrag(event);
    }
}

void DragObject::OnBeginDrag(const PointerEvent& event) {
    // Paused for scrolling gestures too; OnEndDrag resumes it in both cases.
    button = Paused::Pause(GetNode().Get<Button>());

    const bool isVertical = std::abs(event.Travel().y) > std::abs(event.Travel().x);
    canDrag = panelRect && !(VecticalDragStartOnly && isVertical);
    if (canDrag) {
        PickUp();
    } else if (scrollArea) {
        scrollArea->OnBeginDrag(event);
    }
}

void DragObject::OnDrag(const PointerEvent& event) {
    if (canDrag) {
        if (const auto finger = canvasRect->ScreenToLocal(event.position)) {
            GetNode().SetLocalPosition(Vec3(*finger - pointerOffset, 0));
        }
    } else if (scrollArea) {
        scrollArea->OnDrag(event);
    }
}

void DragObject::OnEndDrag(const PointerEvent& event) {
    button.Resume();
    if (canDrag) {
        PutDown();
    } else if (scrollArea) {
        scrollArea->OnEndDrag(event);
    }
}

void DragObject::PickUp() {
    Node& node = GetNode();
    // The drop must reach the target under the element.
    rayGroup->blocksRays = false;
    // Off while the element is away, so that the panel does not close the gap.
    layout = Paused::Pause(panelRect->GetNode().Get<LayoutGroup>());
    scrolling = Paused::Pause(scrollArea);

    // Place and index must be read before SetParent, which changes the siblings that the index
    // counts.
    originalPosition = node.Position();
    originalSiblingIndex = node.SiblingIndex();
    node.SetParent(canvasRect->GetNode(), Keep::WorldPose);
    SetAsLastSibling(node);

    // Clears the acceptance left by an earlier drag.
    SuccessfulDrag = false;
    CurrentlyDragging = *this;
}

void DragObject::PutDown() {
    Node& node = GetNode();
    rayGroup->blocksRays = true;
    layout.Resume();
    // Takes a copy of what was paused, so the old list is resumed even if FindSurroundings now
    // finds another scrollArea.
    StartRoutine(ResumeNextFrame(scrolling));

    if (SuccessfulDrag) {
        FindSurroundings();
    } else {
        node.SetParent(panelRect->GetNode(), Keep::WorldPose);
        // The index refers to the panel's children, so the parent has to be restored first.
        node.SetSiblingIndex(originalSiblingIndex);
        node.SetPosition(originalPosition);
    }
    CurrentlyDragging = nullptr;
}

// The parameter is taken by value because the routine outlives the call; a reference could dangle
// after the wait.
Routine DragObject::ResumeNextFrame(Paused paused) {
    co_await NextFrame();
    paused.Resume();
}

const bool DragObject::forgotten = Engine::RestoreAtEnd(CurrentlyDragging);

}  // namespace vt
