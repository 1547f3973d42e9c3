/*
 * The content's anchored position is moved between two limits that RestingRange works out afresh
 * from the current sizes. During a drag, each event moves the content at once, and the late frame
 * turns the gathered travel into a smoothed velocity. Without a drag, the late frame lets that
 * velocity run down or springs the content back. Movement is reported after either, by comparing
 * places, so moves made by other code are noticed too.
 */
#include "platform/ui/controls/ScrollArea.h"

#include <cmath>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Time.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/pointer/Pointer.h"

namespace vt {
namespace {

// Speed falls by a constant ratio: after one second about 14% of it is left.
constexpr float kFrictionPerSecond = 2;
// At 60 frames a second, the newest frame makes up about a third of the measured velocity.
constexpr float kFingerSmoothingPerSecond = 25;
constexpr float kSpringSeconds = 0.1f;
/// How much of the finger's travel the content follows just past an end.
constexpr float kStretchRatio = 0.55f;
constexpr float kRestUnits = 0.1f;

// In units a second.
constexpr float kRestSpeed = 8;
constexpr float kLeastFlickSpeed = 80;
constexpr float kGreatestFlickSpeed = 12000;
/// A touch on content that moves faster than this means "stop", not "choose".
constexpr float kCatchSpeed = 150;

/// How far content goes past an end for a pull of this length. It nears the view's size and never reaches it.
float Stretch(float pull, float viewSize) {
    // In a view of 500, a pull of 100 gives 55 / 1.11, about 49.5.
    return pull * kStretchRatio / (1 + std::abs(pull) * kStretchRatio / viewSize);
}

// The inverse of Stretch. The least slack keeps the divisor above zero when the content is a whole
// view or more past its end.
float PullFor(float stretch, float viewSize) {
    constexpr float kLeastSlack = 0.01f;
    return stretch / kStretchRatio / std::max(1 - std::abs(stretch) / viewSize, kLeastSlack);
}

Vec2 Within(const Box2& range, Vec2 place) {
    return glm::clamp(place, range.min, range.max);
}

}  // namespace

VT_CLASS(ScrollArea, Component, content, horizontal, vertical, inertia, elastic, onScroll);

Vec2 ScrollArea::Position() const {
    const Box2 range = RestingRange();
    Vec2 position(0, 1);
    for (const int axis : {0, 1}) {
        if (range.Size()[axis] > kRestUnits) {
            // The highest anchored place shows the left or bottom end, so the measure runs down
            // from the maximum.
            position[axis] = (range.max - content->AnchoredPosition())[axis] / range.Size()[axis];
        }
    }
    return position;
}

void ScrollArea::SetPosition(int axis, float position) {
    // Callers fill a list and place it in one go.
    Layout::RebuildNow(*content);

    const Box2 range = RestingRange();
    Vec2 place = content->AnchoredPosition();
    // Mirrors Position, and is unclamped, so a position outside 0 to 1 puts the content past an
    // end.
    place[axis] = LerpUnclamped(range.max[axis], range.min[axis], position);
    content->SetAnchoredPosition(place);
    velocity[axis] = 0;
}

void ScrollArea::OnInitializePotentialDrag(const PointerEvent&) {
    // Must come before Stop, which clears the speed that it tests.
    if (glm::length(velocity) > kCatchSpeed) {
        Pointer::CancelClick();
    }
    Stop();
}

bool ScrollArea::WantsDrag(const PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.Travel());
    return travel.x > travel.y ? horizontal : vertical;
}

void ScrollArea::OnBeginDrag(const PointerEvent&) {
    dragging = IsRunning();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    // Both points are converted, so that the travel is in the view's own units whatever its scale
    // on the screen.
    const std::optional<Vec2> from = View().ScreenToLocal(event.position - event.delta);
    const std::optional<Vec2> to = View().ScreenToLocal(event.position);
    if (!dragging || !from || !to) {
        return;
    }

    const Box2 range = RestingRange();
    const Vec2 viewSize = glm::max(View().Size(), 1.f);
    const Vec2 start = content->AnchoredPosition();
    Vec2 place = start;
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            // The present stretch is turned back into the pull behind it, the finger's travel is
            // added, and the sum is stretched anew. In a view of 500, 49.5 past the end stands for
            // a pull of 100; 100 more makes 200, which shows as about 90. Stretching only the new
            // travel would let the content drift from the finger on the way back.
            const float held = Within(range, start)[axis];
            const float pulled = held + PullFor(start[axis] - held, viewSize[axis]) + (*to - *from)[axis];
            const float inside = Clamp(pulled, range.min[axis], range.max[axis]);
            place[axis] = inside + (elastic ? Stretch(pulled - inside, viewSize[axis]) : 0);
        }
    }

    // Summed, because a frame may bring several drag events; MeasureFinger takes the sum and
    // empties it.
    draggedThisFrame += place - start;
    content->SetAnchoredPosition(place);
}

void ScrollArea::OnEndDrag(const PointerEvent&) {
    dragging = false;
    draggedThisFrame = {};
    const bool flicked = inertia && glm::length(velocity) >= kLeastFlickSpeed;
    velocity = flicked ? glm::clamp(velocity, -kGreatestFlickSpeed, kGreatestFlickSpeed) : Vec2();
}

void ScrollArea::OnDisable() {
    dragging = false;
    Stop();
}

void ScrollArea::OnLateFrame() {
    // A frame without length is passed over, since the travel is divided by its seconds.
    if (const float seconds = Time::RealDelta(); seconds > 0) {
        dragging ? MeasureFinger(seconds) : Coast(seconds);
    }
    ReportMovement();
}

Rect& ScrollArea::View() const {
    return *Ref<Rect>(content->Parent());
}

Box2 ScrollArea::RestingRange() const {
    const Box2 view = View().Box();
    const Vec2 origin(content->GetNode().LocalPosition());
    // Content smaller than the view counts as large as the view, which shrinks the range to a
    // single place.
    const Vec2 size = glm::max(content->Size() * Vec2(content->GetNode().LocalScale()), view.Size());
    const Box2 covered = Box2::FromSize(origin - size * content->Pivot(), size);

    // At this place the lower edges of content and view meet. Content of 1000 in a view of 400 can
    // go 600 below it, where the upper edges meet.
    const Vec2 highest = content->AnchoredPosition() + view.min - covered.min;
    return {highest - (size - view.Size()), highest};
}

void ScrollArea::MeasureFinger(float seconds) {
    // A frame without drag events measures zero, so a finger that rests before lifting loses its
    // flick.
    const Vec2 latest = std::exchange(draggedThisFrame, {}) / seconds;
    velocity = glm::mix(latest, velocity, std::exp(-kFingerSmoothingPerSecond * seconds));
}

void ScrollArea::Coast(float seconds) {
    const Box2 range = RestingRange();
    Vec2 place = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            place[axis] = CoastAlong(place[axis], velocity[axis], range.min[axis], range.max[axis], seconds);
        }
    }
    content->SetAnchoredPosition(place);
}

float ScrollArea::CoastAlong(float place, float& speed, float low, float high, float seconds) const {
    const float inside = Clamp(place, low, high);
    // Past an end the spring takes over, and carries on with the speed that the content arrived
    // with.
    if (elastic && std::abs(place - inside) > kRestUnits) {
        return Damp(place, inside, speed, kSpringSeconds, seconds);
    }

    speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::exp(-kFrictionPerSecond * seconds) : 0;
    // Starts from the clamped place, so the last fraction of a stretch is closed at once. Elastic
    // content may run past the end here, and the spring catches it in the next frame.
    const float next = inside + speed * seconds;
    if (!elastic && (next < low || next > high)) {
        speed = 0;
        return Clamp(next, low, high);
    }
    return next;
}

void ScrollArea::ReportMovement() {
    const Vec2 place = content->AnchoredPosition();
    // On the first call there is no former place, so nothing is raised.
    if (std::exchange(reportedPlace, place).value_or(place) != place) {
        onScroll(Position());
    }
}

}  // namespace vt
