/*
 * Holds the loose parts of a race's gates still until they are released, works out the finish
 * camera's turn, and passes the countdown animation's events on to the audio and the driving
 * display. Waking gathers the bodies of both gates once, so TrackStart and TrackEnd must be set by
 * then. Parts added to a gate later are not switched.
 */
#include "race/track/ZoneTrackProps.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/Body.h"
#include "platform/scene/Method.h"
#include "race/RaceEndTrigger.h"
#include "race/screens/CoreDrivingUI.h"

namespace vt {

VT_CLASS(ZoneTrackProps, Component, TrackStart, TrackStartPosition, StartingBoosts, TrackEnd, TrackEndTrigger,
         CountDown);
VT_METHODS(ZoneTrackProps, CountdownOneSound, CountdownLastSound, CountDownFinished, Hide);

void ZoneTrackProps::OnWake() {
    for (const Ref<Node>& gate : {TrackStart, TrackEnd}) {
        std::ranges::copy(gate->GetAllInChildren<Body>(Search::All), std::back_inserter(bodies));
    }
    EnableRigidBodies(false);
}

void ZoneTrackProps::EnableRigidBodies(bool enabled) {
    for (const Ref<Body>& body : bodies) {
        body->SetKinematic(!enabled);
        if (enabled) {
            // Parts start from rest when they are let go.
            body->SetVelocity(Vec3(0));
        }
    }
}

void ZoneTrackProps::RecalculateEndAngleFix() {
    // Only the excess over the limit counts: with a limit of 30 degrees, a gate that heads 50
    // degrees to the left gives -20, and one within 30 gives zero. Turning the gate later calls
    // for a new calculation.
    const float excess = std::max(0.0f, Angle(kForward, TrackEnd->Forward()) - Game::settings().maxEndCameraAngle);
    const bool turnsLeft = Angle(kForward, TrackEnd->Right()) < Angle(kForward, -TrackEnd->Right());
    EndAngleFix = turnsLeft ? -excess : excess;
}

void ZoneTrackProps::CountdownOneSound() {
    Audio::Play("CountdownOne");
}

void ZoneTrackProps::CountdownLastSound() {
    Audio::Play("CountdownLast");
}

void ZoneTrackProps::CountDownFinished() {
    Singleton<CoreDrivingUI>::DoIfNotNull([](CoreDrivingUI& display) { display.IsCountDownPreFinished = true; });
}

void ZoneTrackProps::Hide() {
    CountDown->GetNode().SetActive(false);
}

}  // namespace vt
