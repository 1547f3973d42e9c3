/*
 * The value passes through Allowed before it is stored, then moves the anchors of the fill and the
 * handle. A finger's place along the track becomes a value by the same route as a call from code,
 * so both raise the change event only when the stored value differs.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/Rect.h"

namespace vt {
namespace {

// Only the horizontal anchors change; the vertical ones stay as laid out.
void AnchorBetween(Rect& rect, float left, float right) {
    rect.SetAnchors({{left, rect.Anchors().min.y}, {right, rect.Anchors().max.y}});
}

}  // namespace

VT_CLASS(Slider, Control, value, min, max, wholeNumbers, fill, handle, onChange);

void Slider::SetValue(float wanted) {
    const float former = std::exchange(value, Allowed(wanted));
    ShowValue();
    if (value != former) {
        onChange(value);
    }
}

float Slider::Fraction() const {
    return InverseLerp(min, max, value);
}

void Slider::SetMin(float limit) {
    min = limit;
    // Sets the value again to bring it inside the new limits: 5 under a new maximum of 3 becomes
    // 3, and listeners hear of it.
    SetValue(value);
}

void Slider::SetMax(float limit) {
    max = limit;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Decided at the press, so a slider switched on under a resting finger does not start to
    // follow it.
    held = IsUsable();
    // The press alone already brings the value to the finger.
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    held = false;
}

bool Slider::WantsDrag(const PointerEvent&) const {
    return held;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (held && IsUsable()) {
        FollowFinger(event.position);
    }
}

void Slider::OnFieldsChanged() {
    Control::OnFieldsChanged();
    // Stored directly and not through SetValue, so changed fields raise no event.
    value = Allowed(value);
    ShowValue();
}

float Slider::Allowed(float wanted) const {
    // Progress is often a quotient, and none out of none is not a number.
    return std::isnan(wanted) ? min : Clamp(wholeNumbers ? Round(wanted) : wanted, min, max);
}

void Slider::FollowFinger(Vec2 screenPoint) {
    const Ref<Rect> moving = handle ? handle : fill;
    // The track is the parent of the part that moves, or the slider's own rectangle if it has
    // neither part.
    const Ref<Rect> track = moving ? moving->Parent() : GetNode().Peek<Rect>();
    if (const std::optional<Vec2> point = track->ScreenToLocal(screenPoint)) {
        // On a track from -100 to 100, a finger at 50 is at 0.75, which is 7.5 between limits of 0
        // and 10.
        SetValue(Lerp(min, max, InverseLerp(track->Box().min.x, track->Box().max.x, point->x)));
    }
}

void Slider::ShowValue() {
    if (fill) {
        AnchorBetween(*fill, 0, Fraction());
    }
    if (handle) {
        AnchorBetween(*handle, Fraction(), Fraction());
    }
}

}  // namespace vt
