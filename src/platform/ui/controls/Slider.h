#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/Control.h"

namespace vt {

class Rect;

/// A value between two limits, shown from left to right. With `enabled: false` it is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    /// Raised for a change from code too, and when a new limit moves the value.
    Event<float> onChange;

    float Value() const { return value; }
    void SetValue(float wanted);
    /// From 0 at the minimum to 1 at the maximum; 0 when the two are equal.
    float Fraction() const;

    float Min() const { return min; }
    float Max() const { return max; }
    void SetMin(float limit);
    void SetMax(float limit);

    bool HasWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;
    void OnFieldsChanged() override;

private:
    VT_DESCRIBED;

    float Allowed(float wanted) const;
    void FollowFinger(Vec2 screenPoint);
    void ShowValue();

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// Stretches over the value's part of its parent's width.
    OptionalRef<Rect> fill;
    /// Is anchored at the value's place along its parent's width.
    OptionalRef<Rect> handle;

    bool held = false;
};

}  // namespace vt
