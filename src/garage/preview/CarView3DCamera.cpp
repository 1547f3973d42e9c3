/*
 * Moves the studio's camera and the turntable. While rendering is on, OnFrame reads the two-finger
 * gesture, lets the spin settle, and then has PlaceCamera turn zoom, offset and the car's size
 * into a position. Rotate, Hold, SetZoom and ResetView change the same few fields between frames,
 * so a drag, a gesture and the idle spin carry on from one another. AnimateView glides those
 * fields to a chosen view in a routine.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "car/Car.h"
#include "garage/preview/CarView3D.h"
#include "lobby/PopupDebugs.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "rendering/DynamicTargetFPS.h"

// The studio's camera: the turntable's spin, the drag that turns it, the pinch that zooms and pans, the camera kept out
// of the car, and the glide to a chosen view.

namespace vt {
namespace {

constexpr Vec2 kUnsetPoint{-1000, -1000};
constexpr float kUnsetBelow = -100;
constexpr float kPivotLift = 0.3f;
constexpr float kCameraClearance = 1.5f;
constexpr float kDragFollowPerSecond = 3;
constexpr float kCoastDegreesPerSecond = 30;
constexpr float kSlowestSpin = 0.1f;
constexpr float kDebugSpin = 1.5f;
constexpr float kPitchPerDragSecond = 60;
constexpr float kLowestPitch = -90;
constexpr float kHighestPitch = 10;
constexpr float kHighestCapturePitch = 20;
constexpr float kReferenceWidthUnits = 750;
constexpr float kGesturePerUnit = 0.01f;
constexpr Vec2 kShiftPairGap{100, 100};
constexpr float kControlPairHeight = 0.2f;
constexpr float kSimilarDegrees = 5;
constexpr float kSmoothingShare = 0.25f;

bool AnyPress() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == Touch::Phase::Began; });
}

// Both coordinates have to be low. A flipped point may have one negative coordinate: (300, 500)
// turns into (-500, 300), which is still a real touch.
bool IsUnset(Vec2 point) {
    return point.x <= kUnsetBelow && point.y <= kUnsetBelow;
}

/// Euler angles of a node, with the one at `axis` replaced.
Quat WithAngle(const Node& node, int axis, float degrees) {
    Vec3 euler = node.LocalEuler();
    euler[axis] = degrees;
    return FromEuler(euler);
}

}  // namespace

// Finds the nearest point on the capsule's inner segment, then goes out from it by the radius.
// With height 4.5 and radius 1 the segment reaches 1.25 each way, so (3, 0, 1) from the centre
// gives (1, 0, 1). A point on the segment has no direction outwards and gets the x side.
Vec3 CarCapsule::ClosestPoint(Vec3 point) const {
    const float reach = std::max(height / 2 - radius, 0.f);
    const Vec3 onAxis = center + Vec3(0, 0, Clamp(point.z - center.z, -reach, reach));
    const Vec3 out = point - onAxis;
    const float distance = glm::length(out);
    return distance > 0 ? onAxis + out * (radius / distance) : onAxis + Vec3(radius, 0, 0);
}

void CarView3D::ResetView() {
    if (Target() && car) {
        RotationParent->SetRotation(defaultRotation);
    }
    camParent->SetLocalRotation(Quat());
    zoom = ReplacementTexture && !Flipped ? kReplacementZoom : 0;
    // OnFrame eases the spin to this value; 1.5 means 45 degrees a second.
    targetAmount = PopupDebugs::DrivingUIShown ? 0 : kDebugSpin;
    yOffset = 0;
    offset = {};
}

// Follows the finger with a lag: at 60 frames a second lastAmount closes a twentieth of the gap
// each frame, so a step of 10 from rest turns the car by 0.5 degrees. What is left in lastAmount
// is the speed at which it coasts.
void CarView3D::Rotate(float amount, float yAmount) {
    lastAmount = Lerp(lastAmount, amount, Clamp01(kDragFollowPerSecond * Time::Delta()));
    if (car) {
        RotationParent->SetLocalRotation(RotationAbout(kUp, -lastAmount) * RotationParent->LocalRotation());
    }

    if (captureMode || ReplacementTexture) {
        const float highest = captureMode ? kHighestCapturePitch : kHighestPitch;
        yOffset = Clamp(yOffset + Time::Delta() * yAmount * kPitchPerDragSecond, kLowestPitch, highest);
        camParent->SetLocalEuler({yOffset, 0, 0});
    }
}

// OnFrame clears the flag, so this has to be called in each frame in which the car should stand.
// On release it goes on at the settled spin, in the direction it had.
void CarView3D::Hold() {
    holding = true;
    lastAmount = lastAmount < 0 ? -targetAmount : targetAmount;
}

// The value is not clamped; the limits apply to gestures. ZoomAndPan then takes it as the start of
// the next gesture if none is under way.
void CarView3D::SetZoom(float value) {
    zoom = value;
    offset = {};
    ZoomAndPan();
}

void CarView3D::OnFrame() {
    if (!rendering) {
        return;
    }

    ZoomAndPan();
    const float toward = lastAmount < 0 ? -targetAmount : targetAmount;
    lastAmount = Lerp(lastAmount, toward, Clamp01(Time::Delta()));
    if (!holding && std::abs(lastAmount) > kSlowestSpin) {
        if (car && !ReplacementTexture) {
            const float degrees = lastAmount * -kCoastDegreesPerSecond * Time::Delta();
            RotationParent->SetLocalRotation(RotationAbout(kUp, degrees) * RotationParent->LocalRotation());
        }
        DynamicTargetFPS::SetFPSBoost();
    }
    holding = false;
    PlaceCamera(kCameraCorrections);
}

// Places the camera, measures its clearance from the capsule, and adds any shortfall to zoom
// before trying again. At 2 from the centre with the surface at 1, the clearance of 1.5 lacks 0.5,
// so zoom grows by 0.5. The correction stays in zoom after the call.
void CarView3D::PlaceCamera(int corrections) {
    for (;;) {
        const float distance =
            CarView3DCameraDistModifier * carSizeToCamDist * glm::length(carSize) * camDistModifier + zoom;
        cam->GetNode().SetLocalPosition(baseCameraDir * distance);
        const float lift = carSize.y * carSizeToCamHeight + CarView3DHeightModifier + kPivotLift;
        camParent->SetLocalPosition(originalCameraParentPos + kUp * lift + offset);
        if (ClearMargin > 0 && car) {
            // BackingForMargins measures from where the camera stands, so camera and pivot must
            // already be at the plain distance. Its result stays out of zoom because it changes
            // with the car's heading.
            cam->GetNode().SetLocalPosition(baseCameraDir * (distance + BackingForMargins()));
        }
        if (corrections <= 0 || !car) {
            return;
        }

        // In the turntable's space, where the capsule lies along the car.
        const Vec3 camera = RotationParent->PointToLocal(cam->GetNode().Position());
        const float outside = glm::length(camera - CloseLimit.center) -
                              glm::length(CloseLimit.ClosestPoint(camera) - CloseLimit.center) - kCameraClearance;
        if (outside >= 0) {
            return;
        }
        zoom -= outside;
        --corrections;
    }
}

// The camera looks along its distance, so that stepping back leaves each corner of the car's box as high in its view
// and takes it that much deeper.
float CarView3D::BackingForMargins() const {
    // A corner fits when |y| / depth is at most `reach`. With a field of view of 60 and a margin
    // of 0.1, reach is about 0.46; a corner at y 1.5 and depth 3 needs depth 3.25, hence 0.25 of
    // backing. A margin of half or more leaves no room to fit into and gives 0.
    const float reach = std::tan(glm::radians(cam->fieldOfView / 2)) * (1 - 2 * Clamp01(ClearMargin));
    if (reach <= 0) {
        return 0;
    }
    const Node& eye = cam->GetNode();
    const Vec3 center(carCenter.x, carCenter.y, 0);
    float backing = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        const Vec3 seen = eye.PointToLocal(RotationParent->PointToWorld(center + side * carSize));
        backing = std::max(backing, std::abs(seen.y) / reach - seen.z);
    }
    return backing;
}

void CarView3D::ZoomAndPan() {
    if (!ZoomPanning) {
        startingPos = {kUnsetPoint, kUnsetPoint};
        startingZoom = zoom;
        startingOffset = offset;
        return;
    }

    const std::span<const Touch> touches = Input::Touches();
    const bool shift = Input::IsHeld(Key::Shift);
    const bool control = Input::IsHeld(Key::Control);
    const bool gesture = touches.size() >= 2 || (touches.size() == 1 && (shift || control));
    if (!gesture) {
        startingZoom = zoom;
        startingOffset = offset;
        return;
    }

    const auto turned = [this](Vec2 point) { return Flipped ? Vec2(-point.y, point.x) : point; };
    Vec2 p0 = turned(touches[0].position);
    Vec2 p1;
    if (touches.size() >= 2) {
        p1 = turned(touches[1].position);
    } else if (control) {
        // With Control the second point stays where the gesture began, so moving the mouse changes
        // the spread and zooms. With Shift it moves along with the first, the spread stays the
        // same and the view only pans.
        p1 = IsUnset(startingPos[1]) ? p0 + Vec2(0, kControlPairHeight * static_cast<float>(Screen::Height()))
                                     : startingPos[1];
    } else {
        p1 = p0 + kShiftPairGap;
    }

    if (IsUnset(startingPos[0])) {
        startingPos = {p0, p1};
        startingZoom = zoom;
        startingOffset = offset;
    }

    const float scale = kReferenceWidthUnits / static_cast<float>(Screen::Width());
    const float spread = glm::length(startingPos[0] - startingPos[1]) - glm::length(p0 - p1);
    // On a screen 1500 wide the scale is 0.5, so fingers that move 200 apart bring the camera
    // nearer by 1.
    zoom = Clamp(startingZoom + scale * kGesturePerUnit * spread, kMinZoom, kMaxZoom);

    const Vec2 moved = (p0 - startingPos[0] + p1 - startingPos[1]) / 2.f;
    Vec3 ahead = cam->GetNode().Up();
    ahead.y = 0;
    // A camera that looks level has an up vector without a horizontal part; normalizing that would
    // give NaN, so vertical movement pans nothing then.
    ahead = glm::length(ahead) > 0 ? glm::normalize(ahead) : Vec3();
    offset = startingOffset + camParent->Right() * (moved.x * kGesturePerUnit * scale) -
             ahead * (moved.y * kGesturePerUnit * scale);
    if (glm::length(offset) > kMaxOffset) {
        offset = glm::normalize(offset) * kMaxOffset;
    }
}

void CarView3D::AnimateView(float yaw, float pitch, float zoomTo, bool skipIfSimilar, float time) {
    IsAnimating = true;
    const Quat turntableTarget = WithAngle(*RotationParent, 1, yaw);
    const Quat pivotTarget = WithAngle(*camParent, 0, pitch);
    // The zoom is not compared: a call that differs only in zoomTo is skipped when skipIfSimilar
    // is set.
    const bool similar = Angle(RotationParent->LocalRotation(), turntableTarget) <= kSimilarDegrees &&
                         Angle(camParent->LocalRotation(), pivotTarget) <= kSimilarDegrees && offset == Vec3();
    if (skipIfSimilar && similar) {
        IsAnimating = false;
        return;
    }
    animating.Stop();
    animating = StartRoutine(Animate(yaw, pitch, zoomTo, time));
}

Routine CarView3D::Animate(float yaw, float pitch, float zoomTo, float time) {
    const Quat turntableTarget = WithAngle(*RotationParent, 1, yaw);
    const Quat pivotTarget = WithAngle(*camParent, 0, pitch);
    const float smoothing = time * kSmoothingShare;
    Vec3 rpS, cpS, oS;
    float yOS = 0, zS = 0;

    // A finger that lands ends the smoothing: the view jumps to where it was going.
    const float start = Time::Now();
    while (Time::Now() - start < time && !AnyPress()) {
        const float step = Time::Delta();
        RotationParent->SetLocalRotation(
            Car::SmoothDampRotation(rpS, RotationParent->LocalRotation(), turntableTarget, smoothing));
        camParent->SetLocalRotation(Car::SmoothDampRotation(cpS, camParent->LocalRotation(), pivotTarget, smoothing));
        yOffset = Damp(yOffset, pitch, yOS, smoothing, step);
        // Without a drag this lets the spin die down, and where pitch is allowed it writes yOffset
        // to the pivot.
        Rotate(0, 0);
        zoom = Damp(zoom, zoomTo, zS, smoothing, step);
        offset = Damp(offset, Vec3(), oS, smoothing, step);
        ZoomAndPan();
        DynamicTargetFPS::SetFPSBoost();
        co_await NextFrame();
    }

    // Damping only comes close to its goal, so the exact values are set at the end. With a time of
    // 0 the loop is skipped and the view jumps here.
    RotationParent->SetLocalRotation(turntableTarget);
    camParent->SetLocalRotation(pivotTarget);
    yOffset = pitch;
    Rotate(0, 0);
    zoom = zoomTo;
    offset = {};
    ZoomAndPan();
    IsAnimating = false;
}

}  // namespace vt
