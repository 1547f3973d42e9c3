#include "tools/playtest/Driver.h"

#include <cmath>

#include "car/Car.h"
#include "platform/core/math/Vector.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/Track.h"

namespace vt {
namespace {

constexpr Vec2 kFirstTouchScreenShare{0.5f, 0.2f};
constexpr float kLookAheadMetres = 12;
constexpr float kLookAheadSeconds = 0.55f;
// The nose is pointed past the target by this share of the slide, since the car travels wide of where it points.
constexpr float kSlideAllowance = 0.5f;

float WantedHeading(const Car& car) {
    const Vec3 velocity = car.Velocity();
    const float metres = kLookAheadMetres + kLookAheadSeconds * glm::length(velocity);
    const Vec3 target = car.track->GetPathPoint(car.est, metres / car.track->allPathLengths.at(car.est.idx));

    const float heading = YawOf(target - car.GetNode().Position());
    return glm::length(velocity) < 1 ? heading : heading + kSlideAllowance * AngleDelta(YawOf(velocity), heading);
}

}  // namespace

Car* Driver::PlayerCar() {
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    return race ? race->playerCar.Get() : nullptr;
}

void Driver::Steer() {
    const Car* car = PlayerCar();
    if (car == nullptr || !car->IsRacing() || car->est.idx < 0) {
        Lift();
        return;
    }
    if (!std::exchange(isTouching, true)) {
        Input::PressFinger(Screen::Size() * kFirstTouchScreenShare);
        return;
    }

    const Rect& dial = *car->OwnDisplay()->Wheel->GetNode().Get<Rect>();
    const float reach = car->Dial().Radius(*car->OwnDisplay()) * dial.GetNode().GetInParents<Canvas>()->PixelsPerUnit();
    const float turn = ToRadians(AngleDelta(car->viewAngle, WantedHeading(*car)));
    Input::MoveFinger(dial.ScreenBox().Center() - reach * Vec2(std::sin(turn), std::cos(turn)));
}

void Driver::Lift() {
    if (std::exchange(isTouching, false)) {
        Input::LiftFinger();
    }
}

}  // namespace vt
