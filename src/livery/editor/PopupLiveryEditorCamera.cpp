/*
 * Relates the preview camera's angles to places on the flat livery map through one table of five
 * views. New stickers take their position and rotation from the view nearest to the camera,
 * compared by angle in space, while focusing on a sticker goes the other way and picks the view
 * nearest to its point on the map. Dragging turns the car directly, unless the fingers are
 * zooming.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "garage/preview/CarView3D.h"
#include "livery/LiveryInstance.h"
#include "livery/editor/LiveryEditing.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/editor/TransformControls.h"
#include "platform/core/math/Scalar.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"

// The studio's camera: the five views of the car, which one the camera or a sticker is nearest to, and turning, zooming
// and panning the preview by hand.

namespace vt {
namespace {

using Layer = std::shared_ptr<LiveryInstance>;

constexpr float kDragYawDegrees = 360;
constexpr float kDragPitchDegrees = 60;
constexpr float kViewSeconds = 0.5f;
// Guards the division in AngleBetween against vectors of almost no length.
constexpr float kDegenerate = 1e-15f;
constexpr float kPannedSquaredLength = 1e-10f;
constexpr int32_t kMapCodes = 2047;

Vec3 CameraDirection(float yaw, float pitch) {
    const float p = pitch * std::numbers::pi_v<float> / 180;
    const float y = yaw * std::numbers::pi_v<float> / 180;
    // The backward vector, turned by the pitch about x and then by the yaw about y.
    const Vec3 pitched{0, std::sin(p), -std::cos(p)};
    return {pitched.x * std::cos(y) + pitched.z * std::sin(y), pitched.y,
            -pitched.x * std::sin(y) + pitched.z * std::cos(y)};
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < kDegenerate) {
        return 0;
    }
    // Rounding can push the cosine of two equal directions just past 1, where acos would return
    // NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

const std::vector<PopupLiveryEditor::View>& PopupLiveryEditor::Views() {
    // The order counts: OnView steps through the views in it, and ties go to the earlier one.
    // Angles are kept within 0 to 360, as FocusCameraOn compares them directly with the preview's
    // Euler angles.
    static const std::vector<View> views{
        {{0.5f, 0.55f}, 0, 270, 1.2f, 0},    {{0.31f, 0.5f}, 270, 350, 3, -90}, {{0.69f, 0.5f}, 90, 350, 3, 90},
        {{0.5f, 0.9f}, 180, 350, 1.8f, 180}, {{0.5f, 0.2f}, 0, 350, 1.8f, 0},
    };
    return views;
}

PopupLiveryEditor::View PopupLiveryEditor::ClosestView(float yaw, float pitch) {
    const int32_t index = ClosestViewIndex(Views(), yaw, pitch);
    return index < 0 ? View{} : Views()[index];
}

LiveryInstance PopupLiveryEditor::ClosestViewPosition(float yaw, float pitch) {
    const View view = ClosestView(yaw, pitch);
    LiveryInstance placed;
    // Shares of the map become whole codes: 0.31 × 2047 = 634.57, which rounds to 635. A rotation
    // of 90 degrees becomes a quarter of the codes in a turn, and -90 the same amount below zero.
    placed.p = {RoundToInt(view.mapPoint.x * kMapCodes), RoundToInt(view.mapPoint.y * kMapCodes)};
    placed.r = RoundToInt(view.stickerRotation * TransformControls::kRotationCodesPerTurn / 360);
    return placed;
}

void PopupLiveryEditor::OnView() {
    FocusCameraOn(true);
}

PopupLiveryEditor::View PopupLiveryEditor::NearestView(Vec2 at) {
    View target{};
    float best = std::numeric_limits<float>::max();
    for (const View& view : Views()) {
        const Vec2 d = view.mapPoint - at;
        // Squared distances order the views just as true ones would, so no root is taken.
        if (const float distance = glm::dot(d, d); distance < best) {
            best = distance;
            target = view;
        }
    }
    return target;
}

void PopupLiveryEditor::FocusCameraOn(bool cycle) {
    const Layer active = editing.Active();
    const auto& views = Views();
    // Without an active layer the middle of the map stands in.
    const Vec2 at =
        active ? Vec2{static_cast<float>(active->p.x), static_cast<float>(active->p.y)} / 2048.0f : Vec2{0.5f, 0.5f};
    View target = NearestView(at);
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& preview) {
        if (cycle && !IsPanned(preview)) {
            const float yaw = preview.RotationParent->LocalEuler().y;
            const float pitch = preview.camParent->LocalEuler().x;
            const int32_t closest = ClosestViewIndex(Views(), yaw, pitch);
            // Steps on only when the camera rests exactly on a view; after a turn by hand the
            // button first goes to the view nearest the sticker. From the last view, index 4, it
            // wraps to 0.
            if (closest >= 0 && views[closest].yaw == yaw && views[closest].pitch == pitch) {
                target = views[(closest + 1) % views.size()];
            }
        }
        preview.AnimateView(target.yaw, SignedDegrees(target.pitch), target.zoom, !cycle, kViewSeconds);
    });
}

float PopupLiveryEditor::AngleBetweenViews(float yaw, float pitch, float otherYaw, float otherPitch) {
    // Directions avoid the seam at 360: at pitch 0, yaws of 350 and 10 are 20 degrees apart, not
    // 340.
    return AngleBetween(CameraDirection(yaw, pitch), CameraDirection(otherYaw, otherPitch));
}

float PopupLiveryEditor::SignedDegrees(float degrees) {
    // 270 becomes -90 and 350 becomes -10, while 180 and -180 both stay as they are.
    while (degrees > 180) {
        degrees -= 360;
    }
    while (degrees < -180) {
        degrees += 360;
    }
    return degrees;
}

bool PopupLiveryEditor::IsZoomGesture() {
    const size_t touches = Input::Touches().size();
    return touches > 1 || (touches == 1 && (Input::IsHeld(Key::Shift) || Input::IsHeld(Key::Control)));
}

bool PopupLiveryEditor::IsPanned(const CarView3D& view) {
    return glm::dot(view.offset, view.offset) >= kPannedSquaredLength;
}

void PopupLiveryEditor::OnDrag(const PointerEvent& event) {
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        // The preview zooms and pans by itself.
        view.ZoomPanning = true;
        // Checked after ZoomPanning is set, so a pinch reaches the preview but does not turn the
        // car too.
        if (IsZoomGesture()) {
            return;
        }
        // Scaled by the screen, so a drag across half its width turns the car 180 degrees on any
        // device.
        view.Rotate(event.delta.x * kDragYawDegrees / static_cast<float>(Screen::Width()),
                    event.delta.y * kDragPitchDegrees / static_cast<float>(Screen::Height()));
    });
}

void PopupLiveryEditor::HoldChanged(bool held) {
    if (!held) {
        Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) {
            view.Hold();
            view.ZoomPanning = false;
        });
    }
}

}  // namespace vt
