/*
 * Turns the time since counting began into a hand angle and a scale. StartCounting raises a flag
 * and starts a watched routine on the host, which redraws each frame until the flag falls or the
 * clock is gone.
 */
#include "lobby/toolkit/TimeIconController.h"

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"

namespace vt {

VT_CLASS(TimeIconController, MPBehaviour, Hand);

void TimeIconController::OnWake() {
    MPBehaviour::OnWake();
    originalOffset = Hand->LocalEuler().z;
}

void TimeIconController::StartCounting(Ref<Component> host) {
    Component& runner = host ? *host : *this;
    // Raised before the test, so a stop and a start within one frame let the routine that is
    // already there carry on.
    Counting = true;
    if (!co.IsActive() && runner.GetNode().IsActiveInTree()) {
        co.Cancel();
        co = WatchedTask(Count(this), runner);
    }
}

Routine TimeIconController::Count(Ref<TimeIconController> clock) {
    const float start = Time::Now();
    while (clock && clock->Counting) {
        clock->ShowTime(Time::Now() - start);
        co_await NextFrame();
    }
}

void TimeIconController::ShowTime(float seconds) {
    constexpr float kDegreesPerSecond = 90;
    const GameSettings& settings = Game::settings();
    const float wholeSeconds = std::floor(seconds);
    const float fraction = seconds - wholeSeconds;

    // At 2.25 seconds the curve is given 0.25; if it answers 1, that makes 3 clicks, and the hand
    // stands 270 degrees back from its original angle.
    const float clicks = wholeSeconds + settings.TimIconClickCurve.Evaluate(fraction);
    Hand->SetLocalEuler({0, 0, originalOffset - clicks * kDegreesPerSecond});
    GetNode().SetLocalScale(Vec3(settings.TimIconScaleCurve.Evaluate(fraction)));
}

}  // namespace vt
