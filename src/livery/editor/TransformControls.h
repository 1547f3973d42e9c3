#pragma once

#include <cstdint>
#include <vector>

#include "livery/LiveryInstance.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

class Image;
class PopupLiveryEditor;
class Rect;
class Toggle;

/// One on-screen handle of the livery editor: it turns drags into the active layer's position, rotation, size or
/// colour. It also holds the codec between a layer's stored codes and the renderer's units.
///
/// A drag writes the active layer and queues a render, and does not redraw the editor, so that it stays cheap
/// however many drag events arrive in one frame. One drag is one undo step.
class TransformControls final : public Component, public DragHandler, public UpHandler {
public:
    enum class Type : int32_t { POSITION, ROTATION, SCALEMAIN, SCALESECOND, COLORHS, COLORV };

    static constexpr float kPositionRange = 3.2f;  ///< drawing units from the centre to an edge of the map
    static constexpr int32_t kCentreCode = 1024;
    static constexpr int32_t kHighestPositionCode = 2047;  ///< the stored field has 11 bits
    static constexpr int32_t kRotationCodesPerTurn = 512;
    static constexpr int32_t kHighestSizeCode = 255;

    Ref<PopupLiveryEditor> Editor;
    Type ControlType = Type::POSITION;
    OptionalRef<Rect> PositionHandle;
    OptionalRef<Node> RotationHandle;
    OptionalRef<Rect> ScaleHandler;
    OptionalRef<Rect> ScaleArea;
    OptionalRef<TransformControls> OtherScale;
    OptionalRef<Node> LockConnection;
    OptionalRef<Toggle> ScaleLock;
    OptionalRef<Image> ColorPreview;
    float InputMultiplier = 1;
    std::vector<Ref<Image>> SecondaryColorPreviews;

    // Run-time state.
    float scale = 0;     ///< -0.5 to 0.5
    float rotation = 0;  ///< degrees
    Vec2 position{};     ///< -3.2 to 3.2 on each axis
    Color color{1, 1, 1, 1};
    bool hasTransform = true;

    // The codec. Every rounding is half to even.
    static Vec2 ApplyPosition(LiveryVector p);
    /// Clamped to the codes that a layer can store: the top edge is the last code, not one past it.
    static LiveryVector GetPosition(Vec2 v);
    static float ApplyRotation(int32_t r);
    /// 0 to 512 for any angle.
    static int32_t GetRotation(float current);
    static float ApplyScale(int32_t s);
    static int32_t GetScale(float v);
    static Vec2 StepPosition(Vec2 v) { return ApplyPosition(GetPosition(v)); }
    static float StepRotation(float current) { return ApplyRotation(GetRotation(current)); }
    static float StepScale(float v) { return ApplyScale(GetScale(v)); }
    static Vec2 LimitPosition(Vec2 v);

    /// Takes the layer's values, on every redraw of the editor.
    void Apply(const LiveryInstance& layer);
    void Extract(LiveryInstance& layer) const;
    void UpdateScale(bool skip);
    void UpdateColor(Vec2 hsdiff, float vdiff);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// A handle of one axis leaves a drag across that axis to what lies under it, such as the pages of the panel.
    bool WantsDrag(const PointerEvent& event) const override;
    /// One step of a step button; 0 degrees is up and 90 left.
    void OnStepMovement(float angle);

    /// Moves the handle's value by a drag of so many pixels, as the finger would.
    void Move(Vec2 pixels);

private:
    bool LockOn() const;
    void ExtractIntoActive() const;
    void QueueRender() const;
    /// Moves the colour and its knob, and gives the handle that holds the colour: the wheel, which the value slider
    /// pairs with. None for a handle of no colour.
    TransformControls* PlaceColor(Vec2 hsdiff, float vdiff);
    void PlaceColorMarkers();
    /// The colour markers on the wheel, the ground lights and the active layer's row.
    void ShowColorElsewhere();
    void CentreKnob() const;
};

}  // namespace vt
