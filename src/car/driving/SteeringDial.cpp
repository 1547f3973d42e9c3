/*
 * Converts a screen touch into the car's `ControlAngle` and turns the dial to match. `Update`
 * first lets the touch steer, then lets the tutorial's finger override the angle, and only then
 * rotates the wheel, so the picture shows the final value. `currentMouse` stays in screen pixels
 * between frames, while the dial moves in anchored positions, with `PlaceUnder` converting from
 * one to the other. `ShowingControl` records that a moving dial has landed under the finger and
 * may steer.
 */
#include "car/driving/SteeringDial.h"

#include <algorithm>
#include <cmath>

#include "car/Car.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/PopupDebugs.h"
#include "platform/core/math/Vector.h"
#include "platform/render/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/Track.h"

namespace vt {

struct StakeData;

namespace {

constexpr float kRadiusShare = 0.35f;  // of the dial's width plus its height
constexpr float kFollowingRadiusFactor = 1.75f;
// In radii: where a new dial lands from the finger, and the ring that a following dial keeps the finger in.
constexpr float kLandingRadii = 1.25f;
constexpr float kNearestRadii = 0.95f;
constexpr float kFarthestRadii = 1.1f;
constexpr float kHighestDialPosition = 500;
constexpr float kHeldOpacity = 0.5f;
// On a screen 1200 pixels wide this makes 12 a second, so a frame of 1/60 s moves the pointer a
// fifth of the way to the finger.
constexpr float kPointerResponsePerPixel = 0.01f;  // a second, for each pixel of the screen's width

constexpr float kLargestTurnFromNose = 120;
constexpr float kStyleLimitAtRest = 85;

constexpr float kDemoSweepDegrees = 60;
constexpr float kDemoRadiansPerSecond = 2;
constexpr float kDemoFingerDistance = 175;

/// On the screen, 0 is up and 90 is right.
Vec2 Towards(float degrees) {
    return {std::sin(ToRadians(degrees)), std::cos(ToRadians(degrees))};
}

Rect& RectOf(CoreDrivingUI& display) {
    return *display.Wheel->GetNode().Get<Rect>();
}

/// The anchored position at which the dial's centre would lie under a screen point.
std::optional<Vec2> PlaceUnder(const Rect& dial, Vec2 screenPoint) {
    // The offset from the dial to the point is measured in the parent's local space and then added
    // to the anchored position, since the two kinds of position may have different origins.
    const auto local = dial.Parent()->ScreenToLocal(screenPoint);
    return local ? std::optional(*local - Vec2(dial.GetNode().LocalPosition()) + dial.AnchoredPosition())
                 : std::nullopt;
}

}  // namespace

SteeringDial::Mode SteeringDial::ModeWithoutProfile() {
    return GamePlayer::IsABGroup(GamePlayer::ABGROUP::GROUP_Small) ? Mode::Static : Mode::Following;
}

bool SteeringDial::IsHidden() {
    const bool watchesBet =
        LoadingUI::Mode == GameMode::RACEREPLAY && LoadingUI::ContextAs<std::shared_ptr<StakeData>>();
    return watchesBet || !PopupDebugs::ControlsUIShown;
}

void SteeringDial::Update(CoreDrivingUI& display) {
    // The flag is set only while the car has not started, so the first such update just prepares a
    // pointer and returns with the dial invisible.
    if (!car.started && !std::exchange(staticControlsInited, true)) {
        display.Wheel->alpha = 0;
        InitialisePointer(display);
        return;
    }

    // The mode is read again on each update, so a changed setting takes effect at once. The
    // numbers in the profile must match the order of `Mode`.
    mode = Game::gamePlayer ? static_cast<Mode>(Game::gamePlayer->ControlMode) : ModeWithoutProfile();
    FollowTouch(display);
    Demonstrate(display);

    display.Wheel->GetNode().SetLocalEuler({0, 0, -car.ControlAngle});
    // This comes last because `Rest` and `SteerToPointer` set the opacity themselves. A hidden
    // dial still steers.
    if (IsHidden()) {
        display.Wheel->alpha = 0;
    }
}

void SteeringDial::ShowRecorded(CoreDrivingUI& display, bool hasSteering) const {
    display.Wheel->alpha = hasSteering && !IsHidden() ? 1 : 0;
    display.Wheel->GetNode().SetLocalEuler({0, 0, -car.ControlAngle});
}

void SteeringDial::FollowTouch(CoreDrivingUI& display) {
    const bool isStatic = mode == Mode::Static;
    if (IsTouchForOverdrive(display) || !LHelp::mouseButtonDown()) {
        // A static dial goes on steering to where the finger left it.
        isStatic&& car.started ? SteerToPointer(display) : Rest(display);
        return;
    }

    touchedAlready = true;
    // A dial that has already landed follows the finger smoothly. A new one takes the finger's
    // exact position, and tries again on the next frame if it could not land.
    if (isStatic || ShowingControl) {
        currentMouse = Lerp(currentMouse, Vec2(LHelp::mousePosition()),
                            Time::Delta() * Screen::Size().x * kPointerResponsePerPixel);
    } else {
        PlaceUnderFinger(display);
    }
    // The test is repeated because `PlaceUnderFinger` may just have set `ShowingControl`, and then
    // the dial steers in the same frame.
    if (isStatic || ShowingControl) {
        SteerToPointer(display);
    }
}

bool SteeringDial::IsTouchForOverdrive(CoreDrivingUI& display) const {
    if (mode != Mode::Static || display.OveOverDriveDownPressed < 1) {
        return false;
    }
    // A count of 1 is used up here, yet the touch is still ignored for this frame. Higher counts
    // are left as they are.
    if (display.OveOverDriveDownPressed == 1) {
        display.OveOverDriveDownPressed = 0;
    }
    return true;
}

// The dial lands so that the finger holds it at the present heading, and touching down never jerks the car.
void SteeringDial::PlaceUnderFinger(CoreDrivingUI& display) {
    Rect& dial = RectOf(display);
    currentMouse = Vec2(LHelp::mousePosition());
    const auto finger = PlaceUnder(dial, currentMouse);
    if (!finger) {
        return;
    }

    const float radius = Radius(display);
    const Vec2 rest = dial.AnchoredPosition();
    dial.SetAnchoredPosition(*finger + Towards(car.ControlAngle) * kLandingRadii * radius);

    const Box2 room = dial.Parent()->Box();
    // The whole radius has to fit inside the parent. Otherwise the dial goes back to where it was
    // and the finger does not steer.
    ShowingControl = Box2{room.min + radius, room.max - radius}.Contains(Vec2(dial.GetNode().LocalPosition()));
    if (!ShowingControl) {
        dial.SetAnchoredPosition(rest);
    }
}

void SteeringDial::Rest(CoreDrivingUI& display) {
    display.ResetWheelPosition();
    display.Wheel->alpha = 1;
    ShowingControl = false;
    // Until the first touch before the start, the angle keeps following the car's nose. Later a
    // resting dial leaves the last angle alone.
    if (!car.started && !touchedAlready) {
        InitialisePointer(display);
    }
}

void SteeringDial::InitialisePointer(CoreDrivingUI& display) {
    car.ControlAngle = AngleDelta(car.viewAngle, car.GetNode().Euler().y);
    // The pointer is put one pixel from the centre, opposite to the heading, which
    // `SteerToPointer` reads back as the same angle.
    currentMouse = RectOf(display).ScreenBox().Center() - Towards(car.ControlAngle);
}

void SteeringDial::SteerToPointer(CoreDrivingUI& display) {
    const Vec2 grip = currentMouse - RectOf(display).ScreenBox().Center();
    // A grip of (0, -100) gives 0, and (-100, -100), down and to the left, gives 45, a turn to the
    // right.
    const float requested = -ToDegrees(std::atan2(grip.x, -grip.y));
    car.ControlAngle = Limited(requested);

    if (mode != Mode::Static) {
        // The slide is the finger's distance from the line of the allowed angle: a grip of 100
        // that is 30 degrees too far gives 50.
        DragAlong(display, glm::length(grip) * std::sin(ToRadians(std::abs(requested - car.ControlAngle))));
    }
    display.Wheel->alpha = kHeldOpacity;
}

float SteeringDial::Limited(float requested) const {
    if (car.track->OpenRide) {
        return requested;
    }

    const float nose = AngleDelta(car.viewAngle, car.GetNode().Euler().y);
    // In this mode the limit starts at 85 degrees at rest and reaches the track's own limit at a
    // tenth of `normalizedSpeed`.
    const float limit = LoadingUI::Mode == GameMode::SOLOSTYLE
                            ? Lerp(kStyleLimitAtRest, car.trackAngleLimit, 10 * car.normalizedSpeed)
                            : car.trackAngleLimit;
    // Both limits apply. With the nose at 30 and a limit of 100, the range is -90 to 100.
    return Clamp(requested, std::max(nose - kLargestTurnFromNose, -limit),
                 std::min(nose + kLargestTurnFromNose, limit));
}

/// `slide` is how far the finger has pulled past the allowed angle: the dial moves up to stay above it.
void SteeringDial::DragAlong(CoreDrivingUI& display, float slide) const {
    Rect& dial = RectOf(display);
    Vec2 position = dial.AnchoredPosition();
    position.y = std::min(kHighestDialPosition, position.y + slide);

    if (const auto finger = PlaceUnder(dial, currentMouse); finger && mode == Mode::Following) {
        const float radii = glm::distance(position, *finger) / Radius(display);
        if (radii > kFarthestRadii) {
            // A finger 2 radii away has its offset scaled by 0.55, which leaves it 1.1 radii from
            // the centre.
            position = *finger + (position - *finger) * (kFarthestRadii / radii);
        } else if (radii < kNearestRadii) {
            // The direction comes from the steering angle, because the offset has no direction
            // when the finger is on the centre.
            position = *finger + Towards(car.ControlAngle) * kNearestRadii * Radius(display);
        }
    }
    dial.SetAnchoredPosition(position);
}

// The tutorial's finger sweeps the dial from side to side, and leaves it straight.
void SteeringDial::Demonstrate(CoreDrivingUI& display) {
    if (!display.Finger->GetNode().IsActive()) {
        // Clearing the phase makes this happen once after a demonstration, and the next one starts
        // from the middle.
        if (std::exchange(FingerTutorial, 0) > 0) {
            InitialisePointer(display);
        }
        return;
    }

    FingerTutorial += kDemoRadiansPerSecond * Time::Delta();
    car.ControlAngle = kDemoSweepDegrees * std::sin(FingerTutorial);
    display.Finger->SetAnchoredPosition(RectOf(display).AnchoredPosition() -
                                        Towards(car.ControlAngle) * kDemoFingerDistance);
}

float SteeringDial::Radius(CoreDrivingUI& display) const {
    const Vec2 size = RectOf(display).Size();
    // A dial of 200 by 200 has a radius of 140, or 245 when it follows.
    return kRadiusShare * (size.x + size.y) * (mode == Mode::Following ? kFollowingRadiusFactor : 1);
}

}  // namespace vt
