#pragma once

#include <vector>

#include "platform/ui/Element.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

class Control;
class Graphic;
class Material;
class TapZone;

/// The feedback of anything that can be tapped: it shrinks a little under the finger, and a click sounds.
/// It also gives a selected tile its larger resting size.
class ButtonEffect final : public Element, public DownHandler, public ClickHandler, public ExitHandler {
public:
    bool DisableScale = false;
    OptionalRef<Rect> replacementTransform;  ///< is scaled in place of the effect's own
    float SelectionScaleUp = 1;

    bool IsDown = false;

    static void PlaySound();
    /// In each direction the larger of the rectangle's size and the span between its offsets.
    static Vec2 TransformSize(const Rect& element);
    /// The sum of the local positions from the element up to its canvas.
    static Vec3 TotalLocalPosition(const Rect& element);
    /// Small elements shrink the most, and long thin ones less than squares.
    static float PressScale(Vec2 size);

    void SetSelection(bool selected);
    void EffectsOff();
    /// For a list that reuses a row.
    void OnPointerUp() { EffectsOff(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& /*event*/) override { EffectsOff(); }

private:
    /// A graphic that turns more opaque under the finger, through a copy of its material.
    struct AlphaScaled {
        Ref<Graphic> graphic;
        Ref<Material> own;
        Ref<Material> pressed;
    };

    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    Rect& Target() const;
    void ListenToControl();
    void CentrePivot() const;
    void CollectGraphics();
    void ShowPressed(bool pressed);

    Vec3 origScale{1};      ///< at waking
    Vec3 originalScale{1};  ///< at rest, which selection changes
    Ref<TapZone> tapZone;
    Ref<Control> control;
    std::vector<Ref<Graphic>> sdfObjects;
    std::vector<AlphaScaled> alphaScaleObjects;
};

}  // namespace vt
