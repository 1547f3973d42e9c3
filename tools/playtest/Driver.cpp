/*
 * Drives the player's car through the touch input, by moving a finger around the wheel's dial. On
 * each call, Steer asks WantedHeading for a direction, which looks ahead on the road and may be
 * shifted by PassingLine or replaced by DonutTarget, then lets the finger follow with the style's
 * reaction time. The chosen line, the ring being circled and the finger's angle last between
 * calls, so that decisions don't flicker. Steer is meant to be called once a frame, because it
 * moves the finger by the time of that frame.
 */
#include "tools/playtest/Driver.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
#include "race/track/donut/DonutStage.h"
#include "race/traffic/TrafficCar.h"
#include "race/traffic/TrafficControl.h"

namespace vt {
namespace {

constexpr Vec2 kFirstTouchScreenShare{0.5f, 0.2f};

// What lies this far ahead on the road and this near a line blocks it; a car a little behind still does, until it is
// clear of the bumper.
constexpr float kPassingAheadMetres = 45;
constexpr float kPassingBehindMetres = 4;
// Measured between centres: an obstacle 1.5 metres right of the middle blocks lines from -1.7 to
// 4.7.
constexpr float kPassingClearanceMetres = 3.2f;

/// The road at some distance along it from the car.
struct RoadPoint {
    Vec3 middle;
    Vec3 right;
};

RoadPoint RoadAhead(const Car& car, float metres) {
    // Path points are asked for as a share of the current path, so 30 metres on a path of 120 is
    // 0.25. The index must be valid, which Steer checks first.
    const float pathLength = car.track->allPathLengths.at(car.est.idx);
    const Vec3 middle = car.track->GetPathPoint(car.est, metres / pathLength);
    const Vec3 further = car.track->GetPathPoint(car.est, (metres + 1) / pathLength);
    // The direction comes from a second point one metre further on.
    return {middle, Normalized(glm::cross(kUp, further - middle))};
}

/// Where the obstacles are, in metres along the road and to the right of its middle.
struct Obstacle {
    float ahead = 0;
    float beside = 0;
};

// Needs a ZoneRace, which PlayerCar has already found by the time Steer gets here. A ghost is no
// obstacle.
std::vector<Obstacle> ObstaclesAhead(const Car& car) {
    std::vector<Vec3> positions;
    if (const Ref<TrafficControl> traffic = Singleton<TrafficControl>::Instance()) {
        for (const Ref<TrafficCar>& other : traffic->GetNode().GetAllInChildren<TrafficCar>()) {
            positions.push_back(other->GetNode().Position());
        }
    }
    if (const Ref<Car> rival = Singleton<ZoneRace>::Instance()->opponentCar; rival && !rival->IsGhost) {
        positions.push_back(rival->GetNode().Position());
    }

    const RoadPoint here = RoadAhead(car, 0);
    const Vec3 along = glm::cross(here.right, kUp);
    std::vector<Obstacle> obstacles;
    for (const Vec3& position : positions) {
        // Measured along the road's direction at the car, not around its bends.
        const float ahead = glm::dot(position - car.GetNode().Position(), along);
        if (ahead > -kPassingBehindMetres && ahead < kPassingAheadMetres) {
            // The sideways distance is taken from the road beside the obstacle, so a bend doesn't
            // falsify it. For one behind, the road at the car serves.
            const RoadPoint there = RoadAhead(car, std::max(0.0f, ahead));
            obstacles.push_back({ahead, glm::dot(position - there.middle, there.right)});
        }
    }
    return obstacles;
}

// A ring's markers are spokes from 8 to 46 metres out, and all of them must be lit within a few seconds: a tight
// circle does that at the speed of a drift.
constexpr float kDonutReachMetres = 32;
constexpr float kDonutRadiusMetres = 12;
constexpr float kDonutLeadDegrees = 50;

}  // namespace

// Fields that a style doesn't name keep the defaults of DrivingStyle.
DrivingStyle DrivingStyle::Newcomer() {
    return {.lookAheadMetres = 8, .lookAheadSeconds = 0.3f, .reactionSeconds = 0.4f};
}

DrivingStyle DrivingStyle::Skilled() {
    return {.passes = true};
}

DrivingStyle DrivingStyle::DonutHunter() {
    return {.circlesDonuts = true};
}

Car* Driver::PlayerCar() {
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    return race ? race->playerCar.Get() : nullptr;
}

// Gives the metres to the right of the middle to drive at, or nothing for the middle itself. A
// line once taken is held while it is clear and only exchanged for a free lane, so the car doesn't
// swerve back after each pass.
std::optional<float> Driver::PassingLine(const Car& car) {
    const Ref<TrafficControl> traffic = Singleton<TrafficControl>::Instance();
    const std::vector<Obstacle> obstacles = ObstaclesAhead(car);
    const auto isClear = [&](float beside) {
        return std::ranges::none_of(obstacles, [&](const Obstacle& obstacle) {
            return std::abs(obstacle.beside - beside) < kPassingClearanceMetres;
        });
    };
    if (!line && isClear(0)) {
        return std::nullopt;
    }
    if (line && isClear(*line)) {
        return line;
    }

    // The lanes of the traffic, nearest to the car first, are where there is room.
    const RoadPoint here = RoadAhead(car, 0);
    const float current = glm::dot(car.GetNode().Position() - here.middle, here.right);
    std::vector<float> lanes;
    const int32_t count = traffic ? traffic->lanes : 0;
    for (int32_t lane = 0; lane < count; ++lane) {
        // Spreads the lanes evenly about the middle: three lanes 4 metres apart lie at -4, 0 and
        // 4, four at -6, -2, 2 and 6.
        lanes.push_back(traffic->laneOffset * (static_cast<float>(lane) - static_cast<float>(count - 1) / 2));
    }
    std::ranges::sort(lanes, {}, [&](float beside) { return std::abs(beside - current); });
    const auto free = std::ranges::find_if(lanes, isClear);
    // With every lane blocked, the car stays with what it had.
    return free != lanes.end() ? std::optional(*free) : line;
}

// Gives a point to steer at on a circle around the first ring in reach that still has rewards, or
// nothing once the car has the tokens it needs.
std::optional<Vec3> Driver::DonutTarget(const Car& car) {
    if (car.RequiredEventTokens > 0 && car.CollectedEventTokens >= car.RequiredEventTokens) {
        return std::nullopt;
    }
    const Vec3 position = car.GetNode().Position();
    for (const Ref<DonutStage>& stage : Multiton<DonutStage>::Instance()) {
        if (!stage || !stage->GetNode().IsActiveInTree() || stage->Rewarded >= stage->ActivationCount) {
            continue;
        }
        const Vec3 centre = stage->GetNode().Position();
        const Vec3 offset{position.x - centre.x, 0, position.z - centre.z};
        if (glm::length(offset) > kDonutReachMetres) {
            continue;
        }

        // The car keeps turning the way it first turned in.
        if (std::exchange(circling, stage.Get()) != stage.Get()) {
            const Vec3 velocity = car.Velocity();
            circlingSide = SignedAngle(offset, Vec3(velocity.x, 0, velocity.z), kUp) >= 0 ? 1.0f : -1.0f;
        }
        // The target runs ahead of the car around the centre, so it is never reached. With the car
        // at yaw 0 and side 1, it lies at 50 degrees, about 9.2 metres along x and 7.7 along z.
        const float around = ToRadians(YawOf(offset) + circlingSide * kDonutLeadDegrees);
        return centre + kDonutRadiusMetres * Vec3(std::sin(around), 0, std::cos(around));
    }
    return std::nullopt;
}

float Driver::WantedHeading(const Car& car) {
    const Vec3 velocity = car.Velocity();
    // A newcomer at 20 metres a second looks 8 + 0.3 * 20 = 14 metres ahead.
    const float metres = style.lookAheadMetres + style.lookAheadSeconds * glm::length(velocity);
    const RoadPoint road = RoadAhead(car, metres);
    if (style.passes) {
        line = PassingLine(car);
    }
    std::optional<Vec3> donut = style.circlesDonuts ? DonutTarget(car) : std::nullopt;
    // A ring takes precedence over the passing line, which is still kept up to date above.
    const Vec3 target = donut.value_or(road.middle + road.right * line.value_or(0));

    const float heading = YawOf(target - car.GetNode().Position());
    // Steers beyond the target to make up for sliding: moving at yaw 0 with a heading of 10 and an
    // allowance of 0.5 gives 15. Below 1 metre a second the velocity's direction says too little.
    return glm::length(velocity) < 1 ? heading : heading + style.slideAllowance * AngleDelta(YawOf(velocity), heading);
}

void Driver::Steer() {
    const Car* car = PlayerCar();
    if (car == nullptr || !car->IsRacing() || car->est.idx < 0) {
        Lift();
        return;
    }
    const float wanted = AngleDelta(car->viewAngle, WantedHeading(*car));
    // The first call only puts the finger down, already set to the wanted turn; moving starts with
    // the next one.
    if (!std::exchange(isTouching, true)) {
        fingerTurn = wanted;
        Input::PressFinger(Screen::Size() * kFirstTouchScreenShare);
        return;
    }

    // The share of the remaining turn made in this frame: 0.02 seconds of a reaction time of 0.4
    // is 5 percent. Without a reaction time the finger follows at once.
    const float follow = style.reactionSeconds > 0 ? std::min(1.0f, Time::Delta() / style.reactionSeconds) : 1;
    fingerTurn += AngleDelta(fingerTurn, wanted) * follow;

    const Rect& dial = *car->OwnDisplay()->Wheel->GetNode().Get<Rect>();
    // The dial's radius is in canvas units, but the finger moves in pixels.
    const float reach = car->Dial().Radius(*car->OwnDisplay()) * dial.GetNode().GetInParents<Canvas>()->PixelsPerUnit();
    const float turn = ToRadians(fingerTurn);
    Input::MoveFinger(dial.ScreenBox().Center() - reach * Vec2(std::sin(turn), std::cos(turn)));
}

void Driver::Lift() {
    // Lifts only a finger that is down, so Steer can call this on every frame outside a race.
    if (std::exchange(isTouching, false)) {
        Input::LiftFinger();
    }
}

}  // namespace vt
