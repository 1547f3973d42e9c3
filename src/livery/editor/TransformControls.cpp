/*
 * Turns drags and step buttons into changes of the active layer, each handle according to its
 * ControlType. Apply loads a handle from a layer; Move changes the handle's own float value, shows
 * it on the knob, writes it back as codes through Extract and queues a render. Handles pair up
 * through OtherScale: the main size slider holds y and the second holds x, while the colour wheel
 * holds the colour that the value slider changes. A change of size or colour therefore ends in a
 * write by the main slider or the wheel, whichever of the pair was dragged.
 */
#include "livery/editor/TransformControls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/component/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "garage/preview/CarView3D.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryPal.h"
#include "livery/LiveryRenderer.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_ENUM(TransformControls::Type, POSITION, ROTATION, SCALEMAIN, SCALESECOND, COLORHS, COLORV);
VT_CLASS(TransformControls, Component, Editor, ControlType, PositionHandle, RotationHandle, ScaleHandler, ScaleArea,
         OtherScale, LockConnection, ScaleLock, ColorPreview, InputMultiplier, SecondaryColorPreviews);
VT_METHODS(TransformControls, OnStepMovement);

namespace {

// These rates apply after InputMultiplier. A drag of 100 pixels moves a sticker by 0.1 units,
// which is 0.1 * 1024 / 3.2 = 32 codes, and 1000 pixels take a size slider over its whole range.
constexpr float kPositionPerPixel = 0.001f;
constexpr float kKnobPerPixel = 0.1f;
constexpr float kDegreesPerPixel = -0.1f;
constexpr float kScalePerPixel = 0.001f;
constexpr float kValuePerPixel = 0.001f;
constexpr float kWheelPerPixel = 0.5f;
constexpr float kStepPixels = 5;
constexpr float kLeastValue = 0.01f;  // so that a black layer still has a hue and saturation to drag
// Closer to the wheel's centre than this, the angle is only rounding noise, so the point counts as
// the centre itself.
constexpr float kCentreDistance = 1e-5f;
constexpr float kDegreesPerTurn = 360;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// -3.2 gives 0, 0 gives 1024, and 3.2 gives 2048, which the clamp brings down to 2047.
int32_t PositionCode(float v) {
    const int32_t code = RoundToInt(v * TransformControls::kCentreCode / TransformControls::kPositionRange +
                                    TransformControls::kCentreCode);
    return std::clamp(code, 0, TransformControls::kHighestPositionCode);
}

}  // namespace

// Not an exact inverse at the top edge: 3.2 is stored as 2047 and comes back as 1023 * 3.2 / 1024
// = 3.196875.
Vec2 TransformControls::ApplyPosition(LiveryVector p) {
    return {static_cast<float>(p.x - kCentreCode) * kPositionRange / kCentreCode,
            static_cast<float>(p.y - kCentreCode) * kPositionRange / kCentreCode};
}

LiveryVector TransformControls::GetPosition(Vec2 v) {
    return {PositionCode(v.x), PositionCode(v.y)};
}

float TransformControls::ApplyRotation(int32_t r) {
    return static_cast<float>(r) * kDegreesPerTurn / kRotationCodesPerTurn;
}

// Brings the angle into one turn first, so -90 becomes 270 and then code 384. Exactly 360 passes
// both loops unchanged and gives 512, not 0.
int32_t TransformControls::GetRotation(float current) {
    while (current > kDegreesPerTurn) {
        current -= kDegreesPerTurn;
    }
    while (current < 0) {
        current += kDegreesPerTurn;
    }
    return RoundToInt(static_cast<double>(current) * kRotationCodesPerTurn / kDegreesPerTurn);
}

float TransformControls::ApplyScale(int32_t s) {
    return static_cast<float>(s) / kHighestSizeCode - 0.5f;
}

int32_t TransformControls::GetScale(float v) {
    return RoundToInt((static_cast<double>(v) + 0.5) * kHighestSizeCode);
}

Vec2 TransformControls::LimitPosition(Vec2 v) {
    return {std::clamp(v.x, -kPositionRange, kPositionRange), std::clamp(v.y, -kPositionRange, kPositionRange)};
}

bool TransformControls::LockOn() const {
    return ScaleLock && ScaleLock->IsOn();
}

void TransformControls::Apply(const LiveryInstance& layer) {
    // Move and UpdateScale test this, so that a special layer is not moved, turned or sized. The
    // handle keeps its earlier position, rotation or scale meanwhile.
    hasTransform = !layer.isSpecial();
    switch (ControlType) {
        case Type::POSITION:
            if (hasTransform) {
                position = ApplyPosition(layer.p);
            }
            break;
        case Type::ROTATION:
            if (hasTransform) {
                rotation = ApplyRotation(layer.r);
            }
            break;
        case Type::SCALEMAIN:
            if (hasTransform) {
                // One call on the main slider fills the pair, y here and x in the partner, which
                // is why SCALESECOND has nothing to do below.
                scale = ApplyScale(layer.s.y);
                if (OtherScale) {
                    OtherScale->scale = ApplyScale(layer.s.x);
                }
                if (ScaleLock) {
                    // The lock is inferred from the sizes: {200, 200} turns it on and {200, 120}
                    // turns it off.
                    ScaleLock->SetOn(layer.s.x == layer.s.y);
                }
            }
            break;
        case Type::COLORHS:
            color = layer.c;
            // A step of zero still places the knob and the markers. The wheel needs its colour
            // first, because the slider's call below reads it from there. For a black layer that
            // call lifts the wheel's value to 0.01, but the layer stays black until a drag writes
            // it.
            UpdateColor({}, 0);
            if (OtherScale) {
                OtherScale->hasTransform = hasTransform;
                OtherScale->UpdateColor({}, 0);
            }
            break;
        case Type::SCALESECOND:
        case Type::COLORV:
            break;
    }
}

void TransformControls::Extract(LiveryInstance& layer) const {
    switch (ControlType) {
        case Type::POSITION:
            layer.p = GetPosition(position);
            break;
        case Type::ROTATION:
            layer.r = GetRotation(rotation);
            break;
        case Type::SCALEMAIN:
            if (LockOn() || !OtherScale) {
                layer.s = {GetScale(scale), GetScale(scale)};
            } else {
                layer.s = {GetScale(OtherScale->scale), GetScale(scale)};
            }
            break;
        // A drag of the value slider gets here through the wheel, since PlaceColor changes the
        // wheel's colour and leaves the slider's own alone.
        case Type::COLORHS:
        case Type::COLORV:
            layer.c = color;
            break;
        case Type::SCALESECOND:
            break;
    }
}

void TransformControls::ExtractIntoActive() const {
    if (!Editor) {
        return;
    }
    if (const auto layer = Editor->Editing().Active()) {
        Extract(*layer);
    }
}

void TransformControls::QueueRender() const {
    Singleton<LiveryRenderer>::DoIfNotNull([](LiveryRenderer& renderer) { renderer.AddQueue(); });
}

void TransformControls::OnBeginDrag(const PointerEvent& /*event*/) {
    // Registered before the first Move writes to the layer, so that undo leads back to the state
    // before the drag.
    if (Editor) {
        Editor->RegisterUndo();
    }
}

void TransformControls::OnDrag(const PointerEvent& event) {
    Move(event.delta);
}

void TransformControls::Move(Vec2 pixels) {
    if (!Singleton<LiveryRenderer>::Instance() || !Singleton<CarView3D>::Instance()) {
        return;
    }
    const Vec2 d = pixels * InputMultiplier;
    if (hasTransform) {
        switch (ControlType) {
            case Type::POSITION: {
                // The finger moves the sticker the way it moves over the car, however the car is turned.
                const float yaw = Singleton<CarView3D>::Instance()->RotationParent->LocalEuler().y;
                const float radians = -yaw * std::numbers::pi_v<float> / 180;
                // With the car at a yaw of 90 the angle is -90 degrees, so a drag of {10, 0}
                // becomes {0, 10} on the map.
                const Vec2 turned{d.x * std::cos(radians) + d.y * std::sin(radians),
                                  -d.x * std::sin(radians) + d.y * std::cos(radians)};
                // The handle sums unrounded floats: one pixel is only 0.32 of a code, so adding to
                // the stored code instead would lose slow drags. The limit stops a long drag from
                // piling up travel beyond the edge that would have to be dragged back.
                position = LimitPosition(position + turned * kPositionPerPixel);
                if (PositionHandle) {
                    // The knob follows the finger on the screen, hence d and not the turned
                    // vector.
                    PositionHandle->SetAnchoredPosition(PositionHandle->AnchoredPosition() + d * kKnobPerPixel);
                }
                ExtractIntoActive();
                QueueRender();
                break;
            }
            case Type::ROTATION:
                // The sum may run past 360 or below 0; GetRotation wraps it when the code is made.
                rotation += d.y * kDegreesPerPixel;
                if (RotationHandle) {
                    // The handle shows the angle that the stored code stands for, not the raw sum.
                    RotationHandle->SetLocalEuler({0, 0, StepRotation(rotation)});
                }
                ExtractIntoActive();
                QueueRender();
                break;
            case Type::SCALEMAIN:
                scale = std::clamp(scale + d.y * kScalePerPixel, -0.5f, 0.5f);
                UpdateScale(false);
                break;
            case Type::SCALESECOND:
                // Dragging left enlarges, in step with UpdateScale, which puts this knob at a
                // negative x for a positive scale.
                scale = std::clamp(scale - d.x * kScalePerPixel, -0.5f, 0.5f);
                UpdateScale(false);
                break;
            default:
                break;
        }
    }
    // Stands outside the hasTransform test because a special layer has a colour to change too.
    if (ControlType == Type::COLORV || ControlType == Type::COLORHS) {
        const bool wheel = ControlType == Type::COLORHS;
        if (TransformControls* holder =
                PlaceColor(wheel ? d * kWheelPerPixel : Vec2(), wheel ? 0 : d.y * kValuePerPixel)) {
            // The layer takes the colour first, so that its row and its ground lights show what the car shows.
            holder->ExtractIntoActive();
            holder->ShowColorElsewhere();
        }
        QueueRender();
    }
}

void TransformControls::CentreKnob() const {
    if (PositionHandle) {
        PositionHandle->SetAnchoredPosition({});
    }
}

// The end of a drag and the release may come in either order, as centring a centred knob changes
// nothing.
void TransformControls::OnEndDrag(const PointerEvent& /*event*/) {
    CentreKnob();
}

void TransformControls::OnPointerUp(const PointerEvent& /*event*/) {
    CentreKnob();
}

// The comparison is strict: with a travel of {3, 8} a vertical handle takes the drag and the
// horizontal one does not, and with {5, 5} neither does.
bool TransformControls::WantsDrag(const PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.Travel());
    switch (ControlType) {
        case Type::ROTATION:
        case Type::SCALEMAIN:
        case Type::COLORV:
            return travel.y > travel.x;
        case Type::SCALESECOND:
            return travel.x > travel.y;
        default:
            return true;
    }
}

void TransformControls::OnStepMovement(float angle) {
    if (Editor) {
        Editor->RegisterUndo();
    }
    const float radians = angle * std::numbers::pi_v<float> / 180;
    // An angle of 0 gives {0, 5} and 90 gives {-5, 0}. No drag begins or ends here, so this method
    // registers the undo and centres the knob itself.
    Move({-kStepPixels * std::sin(radians), kStepPixels * std::cos(radians)});
    CentreKnob();
}

// skip marks the call that comes from the partner. That call must not go back again, or the two
// sliders would call each other without end.
void TransformControls::UpdateScale(bool skip) {
    if (!Singleton<LiveryRenderer>::Instance() || !hasTransform) {
        return;
    }
    if (ScaleHandler && ScaleArea) {
        const Vec2 room = ScaleArea->Size() - ScaleHandler->Size();
        if (ControlType == Type::SCALEMAIN) {
            // A scale of 0 is offset 0, and with 200 pixels of room the full 0.5 puts the knob 100
            // up. StepScale makes the knob show the size that is stored.
            ScaleHandler->SetAnchoredPosition({0, room.y * StepScale(scale)});
        } else {
            ScaleHandler->SetAnchoredPosition({-room.x * StepScale(scale), 0});
        }
    }
    // Both sliders need ScaleLock set. If the second lacked it, its new scale would not be copied
    // here, and the main slider's turn would then overwrite it with the old one.
    if (LockOn()) {
        if (OtherScale) {
            OtherScale->scale = scale;
        }
        if (LockConnection) {
            LockConnection->SetActive(true);
        }
    } else if (ControlType == Type::SCALEMAIN && LockConnection) {
        LockConnection->SetActive(false);
    }
    if (!skip && OtherScale) {
        OtherScale->UpdateScale(true);
    }
    QueueRender();
    // Only the main slider writes, so that either slider ends in one write of both axes.
    ExtractIntoActive();
}

// Changes what is shown but, unlike Move, does not write the layer, so Apply can call it on a
// redraw without altering the layer it reads.
void TransformControls::UpdateColor(Vec2 hsdiff, float vdiff) {
    if (TransformControls* holder = PlaceColor(hsdiff, vdiff)) {
        holder->ShowColorElsewhere();
    }
}

TransformControls* TransformControls::PlaceColor(Vec2 hsdiff, float vdiff) {
    const float radius = ScaleArea ? ScaleArea->Size().x / 2 : 1;
    if (ControlType == Type::COLORV) {
        if (!OtherScale) {
            return nullptr;
        }
        Hsv hsv = OtherScale->color.ToHsv();
        hsv.value = std::clamp(hsv.value + vdiff, kLeastValue, 1.0f);
        if (ScaleHandler && ScaleArea) {
            const float room = ScaleArea->Size().y - ScaleHandler->Size().y;
            ScaleHandler->SetAnchoredPosition({0, room * (hsv.value - 0.5f)});
        }
        OtherScale->color = Color::FromHsv(hsv);
        if (OtherScale->ColorPreview) {
            OtherScale->ColorPreview->SetColor(OtherScale->color);
        }
        return OtherScale.Get();
    }
    if (ControlType != Type::COLORHS) {
        return nullptr;
    }

    Hsv hsv = color.ToHsv();
    // Hue is the angle and saturation the distance from the centre, so a drag is simply added in
    // pixels. With a radius of 100, hue 0.25 and saturation 1 lie at {0, 100}; a step of {0, 20}
    // gives {0, 120}, which is pulled back to the rim.
    Vec2 point = Vec2{std::cos(kTwoPi * hsv.hue), std::sin(kTwoPi * hsv.hue)} * (radius * hsv.saturation) + hsdiff;
    const float distance = glm::length(point);
    if (distance > radius) {
        point *= radius / distance;
    }
    if (distance < kCentreDistance) {
        point = {};
    }
    hsv.saturation = std::clamp(glm::length(point) / radius, 0.0f, 1.0f);
    // atan2 gives -0.5 to 0.5 of a turn once divided, so a quarter turn below the axis, -0.25,
    // becomes 0.75.
    float hue = glm::length(point) < kCentreDistance ? 0 : std::atan2(point.y, point.x) / kTwoPi;
    if (hue < 0) {
        hue += 1;
    }
    hsv.hue = std::clamp(hue, 0.0f, 1.0f);
    if (ScaleHandler) {
        ScaleHandler->SetAnchoredPosition(point);
    }
    const Color raw = Color::FromHsv(hsv);
    // Alpha is set to 1, whatever the layer's colour had.
    color = {std::clamp(raw.r, 0.0f, 1.0f), std::clamp(raw.g, 0.0f, 1.0f), std::clamp(raw.b, 0.0f, 1.0f), 1};
    if (ColorPreview) {
        ColorPreview->SetColor(color);
    }
    return this;
}

// Runs on the wheel, since both callers use the handle that PlaceColor returns; the markers are
// therefore worked out from the wheel's colour and radius.
void TransformControls::ShowColorElsewhere() {
    PlaceColorMarkers();
    if (Editor) {
        Editor->ShowGroundLight();
        Editor->RedrawActiveRow();
    }
}

void TransformControls::PlaceColorMarkers() {
    const auto layer = Editor ? Editor->Editing().Active() : nullptr;
    const auto type = layer && !layer->isSpecial() ? Game::settings().LiveryConfig->Get(layer->ID) : nullptr;
    const bool shown = type && type->HasPalettes();
    const float radius = ScaleArea ? ScaleArea->Size().x / 2 : 1;
    for (size_t k = 0; k < SecondaryColorPreviews.size(); ++k) {
        const Ref<Image>& marker = SecondaryColorPreviews[k];
        if (!shown) {
            marker->GetNode().SetActive(false);
            continue;
        }
        const auto& palettes = type->palettes->palettes;
        // A t past the end uses the last palette: with three palettes, 5 picks index 2.
        const LiveryPal& palette = *palettes[std::min<size_t>(layer->t, palettes.size() - 1)];
        // Marker k shows rule k + 1, so rule 0 gets no marker. With three rules the first two
        // markers are shown and the others hidden.
        const bool hasRule = k + 1 < palette.Defs.size();
        marker->GetNode().SetActive(hasRule);
        if (hasRule) {
            const Color derived = palette.Defs[k + 1].Execute(color);
            const Hsv hsv = derived.ToHsv();
            marker->SetColor(derived);
            // The same mapping of hue and saturation as for the knob in PlaceColor. The two have
            // to change together, or the markers would no longer match the wheel.
            marker->GetNode().Get<Rect>()->SetAnchoredPosition(
                Vec2{std::cos(kTwoPi * hsv.hue), std::sin(kTwoPi * hsv.hue)} * (radius * hsv.saturation));
        }
    }
}

}  // namespace vt
