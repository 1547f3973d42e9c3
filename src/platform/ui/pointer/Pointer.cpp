/*
 * Feeds touches to a single Gesture from a system that runs each frame. The dispatcher owns the
 * gesture under way, the components that hold the pointer off and the selected node, and the
 * static functions of Pointer read or change that same state. A frame first follows the current
 * gesture, then looks for a new landing if none is left and nobody holds the pointer off.
 */
#include "platform/ui/pointer/Pointer.h"

#include <algorithm>
#include <optional>

#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/ui/canvas/HitTest.h"
#include "platform/ui/pointer/Gesture.h"

namespace vt {
namespace {

constexpr float kDragThresholdInches = 0.04f;

class Dispatcher final : public System {
public:
    // Systems run in the order of their first use, and the touches must be latched before they are dispatched.
    Dispatcher() { Input::Touches(); }

    std::optional<Gesture> gesture;
    std::vector<Ref<Component>> holders;
    Ref<Node> selected;

    bool IsHeldOff() {
        // Holders that were destroyed without letting go are dropped here, which ends their hold.
        std::erase_if(holders, [](const Ref<Component>& holder) { return !holder; });
        return !holders.empty();
    }

    void BeginFrame() override {
        if (gesture) {
            Follow();
        }
        if (!gesture && !IsHeldOff()) {
            AwaitLanding();
        }
    }

private:
    void AwaitLanding() {
        const std::span<const Touch> touches = Input::Touches();
        // Only a touch that begins in this frame counts. A finger that was already down when a
        // gesture or hold ended must land again to be followed.
        if (const auto touch = std::ranges::find(touches, Touch::Phase::Began, &Touch::phase); touch != touches.end()) {
            // The gesture is stored before Begin runs, so handlers called from it can already use
            // CancelClick and DragReceiver.
            gesture.emplace(*touch).Begin();
        }
    }

    void Follow() {
        const std::span<const Touch> touches = Input::Touches();
        const auto touch = std::ranges::find(touches, gesture->Finger(), &Touch::finger);
        if (IsHeldOff() || touch == touches.end() || touch->phase == Touch::Phase::Cancelled) {
            gesture->Abandon();
            return gesture.reset();
        }

        // Moved before lifting, so that the last position counts for the drag threshold, the click
        // and the drop.
        gesture->MoveTo(touch->position);
        if (touch->IsLifted()) {
            gesture->Lift();
            gesture.reset();
        }
    }
};

Dispatcher& Current() {
    return Engine::Use<Dispatcher>();
}

}  // namespace

void Pointer::Start() {
    // The first use creates the dispatcher, and so fixes its place among the systems.
    Current();
}

Ref<Node> Pointer::NodeAt(Vec2 screenPoint) {
    const std::vector<Ref<Graphic>> hits = GraphicsAt(screenPoint);
    return hits.empty() ? nullptr : &hits.front()->GetNode();
}

float Pointer::DragThreshold() {
    // At 160 dots per inch the threshold is 6.4 pixels.
    return kDragThresholdInches * Screen::Dpi();
}

void Pointer::HoldOff(Ref<Component> holder, bool held) {
    // Removing first keeps one entry per holder, so a single release undoes repeated holds.
    std::erase(Current().holders, holder);
    if (held) {
        Current().holders.push_back(holder);
    }
}

bool Pointer::IsHeldOff() {
    return Current().IsHeldOff();
}

void Pointer::CancelClick() {
    if (Current().gesture) {
        Current().gesture->CancelClick();
    }
}

Ref<Node> Pointer::DragReceiver() {
    return Current().gesture ? Current().gesture->DragReceiver() : nullptr;
}

Ref<Node> Pointer::Selected() {
    return Current().selected;
}

void Pointer::Select(Ref<Node> node) {
    Current().selected = node;
}

}  // namespace vt
