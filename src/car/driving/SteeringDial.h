#pragma once

#include "platform/core/math/Types.h"

namespace vt {

class Car;
class CoreDrivingUI;

/// Turns the player's finger into the car's `ControlAngle`, and moves the dial on the display.
/// The finger holds the bottom of a steering wheel: straight below the centre is straight ahead, and left of that is a
/// turn to the right.
class SteeringDial {
public:
    /// GamePlayer::ControlMode.
    enum class Mode { Floating, Static, Following };

    explicit SteeringDial(Car& car) : car(car) {}

    void Update(CoreDrivingUI& display);
    /// Shows the steering of a recorded run.
    void ShowRecorded(CoreDrivingUI& display, bool hasSteering) const;

    /// How far from its centre the dial is held, in interface units.
    float Radius(CoreDrivingUI& display) const;

    /// While a bet's race is watched, or the controls have been switched off for a screenshot.
    static bool IsHidden();

private:
    /// A design scene has no profile, and its players are split between two dials.
    static Mode ModeWithoutProfile();

    void FollowTouch(CoreDrivingUI& display);
    bool IsTouchForOverdrive(CoreDrivingUI& display) const;
    void PlaceUnderFinger(CoreDrivingUI& display);
    void Rest(CoreDrivingUI& display);
    void InitialisePointer(CoreDrivingUI& display);
    void SteerToPointer(CoreDrivingUI& display);
    float Limited(float requested) const;
    void DragAlong(CoreDrivingUI& display, float slide) const;
    void Demonstrate(CoreDrivingUI& display);

    Car& car;
    Mode mode = Mode::Following;
    Vec2 currentMouse;  ///< smoothed, in pixels
    bool ShowingControl = false;
    bool staticControlsInited = false;
    bool touchedAlready = false;
    float FingerTutorial = 0;
};

}  // namespace vt
