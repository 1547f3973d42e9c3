/*
 * Turns the pointer's state into page swiping. FollowFinger compares the button with its last
 * state: a new press goes to Press, a held one to Hold, and a button that stays up to Settle. Hold
 * measures the drag and, past a threshold, lets DecideWhoDrags give the gesture to the pages or to
 * a control inside them. Settle then folds the drag into currentOffset and lets Flick, Coast and
 * Glide bring a page to rest. thresholdMatched carries the verdict between these steps, until
 * EndDrag clears it.
 */
#include "framework/component/Multiton.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/LHelp.h"
#include "lobby/TutorialHelper.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/math/Scalar.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/pointer/Pointer.h"
#include "rendering/DynamicTargetFPS.h"

namespace vt {
namespace {

/// Shares a second by which the inertia follows the finger's speed.
constexpr float kInertiaResponse = 5;

}  // namespace

void HSnapSwiping::FollowFinger() {
    const bool isDown = LHelp::mouseButtonDown();
    const Vec2 finger(LHelp::mousePosition());
    // In a popup, only a press that begins inside this rectangle activates swiping; once the
    // button is held, the verdict stands wherever the finger goes.
    if (inPopup && !mousePressed) {
        activated = isDown && GetNode().Get<Rect>()->ContainsScreenPoint(finger);
    }

    if (isDown && !mousePressed) {
        Press(finger);
    } else if (isDown) {
        Hold(finger);
    } else if (!mousePressed) {
        // On the call that sees the release, mousePressed is still true, so none of the branches
        // runs. Settling starts one call later, with thresholdMatched still set from the drag.
        Settle();
    }

    // Written after the branches, which need the state of the previous call.
    mousePressed = isDown;
    if (!isDown) {
        scrollingVertically = false;
        controlHasTouch = false;
        startVScrollPos.reset();
    }
    if (InputModule) {
        Pointer::HoldOff(this, thresholdMatched);
    }
}

void HSnapSwiping::Press(Vec2 finger) {
    startMousePosition = finger;
    prevMousePosition = finger;
    draggingOffsetY = 0;
    inertia = 0;

    // Stays empty if no active page rests at the current slot, and Flick then does nothing.
    startDragId.reset();
    for (int i = 0; i < std::ssize(pages); ++i) {
        HSnapPage& page = pages[i];
        if (page.page->GetNode().IsActive() && IsAtSlot(page, ClampedSlotOf(currentOffset))) {
            startDragId = i;
        }
        if (page.scroll) {
            page.startingVerticalScroll = page.scroll->Position().y;
        }
    }
}

void HSnapSwiping::Hold(Vec2 finger) {
    if (!MayDrag()) {
        return;
    }

    // The exchange comes before the early return below, so that prevMousePosition keeps up with
    // the finger even while a list or a control has the gesture.
    const Vec2 step = finger - std::exchange(prevMousePosition, finger);
    if (scrollingVertically || controlHasTouch) {
        return;
    }

    const float inputScale = 1 / ParentCanvas->PixelsPerUnit();
    draggingOffset = (finger.x - startMousePosition.x) * inputScale;
    draggingOffsetY += step.y;
    // Moves the inertia a share of the way to the finger's speed. At a delta of 0.02 the share is
    // 5 * 0.02 = 0.1; from 0.2 upwards the clamp makes it the whole way.
    inertia += (step.x * inputScale * inertiaRatio - inertia) * Clamp01(kInertiaResponse * Time::Delta());

    if (thresholdMatched) {
        DragPages();
    } else if (const float sideways = std::abs(draggingOffset);
               sideways >= Pointer::DragThreshold() && std::abs(draggingOffsetY) < sideways) {
        DecideWhoDrags();
    }
}

void HSnapSwiping::DecideWhoDrags() {
    if (IsControlDragged()) {
        controlHasTouch = true;
        // The tabs lean towards the finger until it passes the threshold, and stand straight again.
        draggingOffset = 0;
    } else {
        thresholdMatched = true;
    }
}

// A drag receiver that has a ScrollArea does not count as a control, so a sideways drag that
// starts on a list still moves the pages.
bool HSnapSwiping::IsControlDragged() const {
    const Ref<Node> receiver = Pointer::DragReceiver();
    return receiver && receiver->IsWithin(GetNode()) && !receiver->Peek<ScrollArea>();
}

bool HSnapSwiping::MayDrag() const {
    if (!ParentCanvas->IsShown() || PopupSystem::ShowingPopup() != inPopup || !(main || activated)) {
        return false;
    }

    // Each enabled popup layer must contain this node, so an open layer elsewhere blocks the drag.
    return std::ranges::all_of(Multiton<PopupSystem>::Instance(), [this](const Ref<PopupSystem>& layer) {
        return !layer || !layer->canvas->IsEnabled() || GetNode().IsWithin(layer->GetNode());
    });
}

void HSnapSwiping::DragPages() {
    MoveContent();
    EnableLists(false);
    // Past one full page width the page where the drag began has been left behind, so the lists
    // can be rewound.
    if (std::abs(draggingOffset) > offset) {
        std::ranges::for_each(pages, RewindList);
    }
    StartScrollingTrigger();
}

void HSnapSwiping::DragValueChanged() {
    DynamicTargetFPS::SetFPSBoost();
    if (thresholdMatched || !LHelp::mouseButtonDown()) {
        return;
    }

    const float height = LHelp::mousePosition().y;
    // The first call of a gesture stores the height and so measures a distance of 0; FollowFinger
    // clears it on release.
    startVScrollPos = startVScrollPos.value_or(height);
    if (std::abs(*startVScrollPos - height) > Pointer::DragThreshold()) {
        scrollingVertically = true;
    }
}

void HSnapSwiping::OnPointerUp(const PointerEvent& /*event*/) {
    if (!LHelp::mouseButtonDown()) {
        Deactivate();
    }
}

void HSnapSwiping::Deactivate() {
    // Holding the pointer off ends its press, while the finger drags on.
    if (!thresholdMatched) {
        activated = false;
    }
}

void HSnapSwiping::Settle() {
    EndDrag();
    // Taken after EndDrag has added the drag, but before Coast shifts currentOffset further, so
    // Glide aims at the page where the finger let go.
    const int slot = ClampedSlotOf(currentOffset);
    Flick();
    Coast();
    EnableLists(true);
    if (!IsScrolling()) {
        Glide(slot);
    }
}

void HSnapSwiping::EndDrag() {
    if (!thresholdMatched) {
        // A gesture that never became a page drag leaves no speed behind for Flick or Coast.
        inertia = 0;
    } else {
        currentOffset += draggingOffset;
        activated = false;
        // lastSnapped still names the slot from before the drag, as Glide updates it only later in
        // Settle.
        if (ClampedSlotOf(currentOffset) != lastSnapped) {
            RestoreLists();
        }
    }

    thresholdMatched = false;
    if (std::exchange(draggingOffset, 0.0f) != 0) {
        MoveContent();
    }
}

void HSnapSwiping::Flick() {
    if (std::abs(inertia) <= inertiaTreshold || !startDragId) {
        return;
    }

    // A finger moving right brings in the page before. From page 2 with page 1 inactive, the loop
    // steps on to page 0; if it runs off the end, the start page is scrolled back to.
    const int direction = inertia > 0 ? -1 : 1;
    const auto exists = [this](int page) { return page >= 0 && page < std::ssize(pages); };
    int neighbour = *startDragId + direction;
    while (exists(neighbour) && !pages[neighbour].page->GetNode().IsActive()) {
        neighbour += direction;
    }

    inertia = 0;
    ScrollTo(pages.at(exists(neighbour) ? neighbour : *startDragId));
}

void HSnapSwiping::Coast() {
    if (std::abs(inertia) > 2 * inertiaRatio) {
        inertia -= inertia * Clamp01(std::sqrt(Time::Delta()) * inertiaLoss);
        currentOffset += Time::Delta() * inertia;
        MoveContent();
    }
}

void HSnapSwiping::Glide(int slot) {
    lastSnapped = slot;
    const float rest = offset * static_cast<float>(slot);
    // Exact comparison works because the last step assigns rest itself. The tutorial is then told
    // once, until the next movement clears snappingEventProcessed.
    if (currentOffset == rest) {
        if (!std::exchange(snappingEventProcessed, true)) {
            TutorialHelper::Apply();
        }
        return;
    }

    const float distance = rest - currentOffset;
    // With 100 units to go and a share of 0.1, this call covers 10. Such steps alone would only
    // creep closer, so the last unit is jumped.
    currentOffset = std::abs(distance) < 1 ? rest : currentOffset + distance * Clamp01(snapSpeed * Time::Delta());
    ApplySwipePos();
    snappingEventProcessed = false;
}

}  // namespace vt
