#include "tools/playtest/Driver.h"

#include <cmath>

#include "car/Car.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/Track.h"

namespace vt {
namespace {

constexpr Vec2 kFirstTouchScreenShare{0.5f, 0.2f};

}  // namespace

DrivingStyle DrivingStyle::Newcomer() {
    return {.lookAheadMetres = 8, .lookAheadSeconds = 0.3f, .reactionSeconds = 0.4f};
}

Car* Driver::PlayerCar() {
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    return race ? race->playerCar.Get() : nullptr;
}

float Driver::WantedHeading(const Car& car) const {
    const Vec3 velocity = car.Velocity();
    const float metres = style.lookAheadMetres + style.lookAheadSeconds * glm::length(velocity);
    const Vec3 target = car.track->GetPathPoint(car.est, metres / car.track->allPathLengths.at(car.est.idx));

    const float heading = YawOf(target - car.GetNode().Position());
    return glm::length(velocity) < 1 ? heading : heading + style.slideAllowance * AngleDelta(YawOf(velocity), heading);
}

void Driver::Steer() {
    const Car* car = PlayerCar();
    if (car == nullptr || !car->IsRacing() || car->est.idx < 0) {
        Lift();
        return;
    }
    const float wanted = AngleDelta(car->viewAngle, WantedHeading(*car));
    if (!std::exchange(isTouching, true)) {
        fingerTurn = wanted;
        Input::PressFinger(Screen::Size() * kFirstTouchScreenShare);
        return;
    }

    const float follow = style.reactionSeconds > 0 ? std::min(1.0f, Time::Delta() / style.reactionSeconds) : 1;
    fingerTurn += AngleDelta(fingerTurn, wanted) * follow;

    const Rect& dial = *car->OwnDisplay()->Wheel->GetNode().Get<Rect>();
    const float reach = car->Dial().Radius(*car->OwnDisplay()) * dial.GetNode().GetInParents<Canvas>()->PixelsPerUnit();
    const float turn = ToRadians(fingerTurn);
    Input::MoveFinger(dial.ScreenBox().Center() - reach * Vec2(std::sin(turn), std::cos(turn)));
}

void Driver::Lift() {
    if (std::exchange(isTouching, false)) {
        Input::LiftFinger();
    }
}

}  // namespace vt
