// The assists that keep a car off the walls: it lifts, brakes and is bent towards its nose before it would hit one.

#include <algorithm>
#include <cmath>

#include "car/driving/CarStep.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/Track.h"

namespace vt {
namespace {

constexpr float kFrontProbeMetres = 100;
constexpr float kTravelProbeMetres = 50;
constexpr float kWallProbeMetres = 11;
constexpr float kAssistHorizonSeconds = 10;
// A pushing wall slows the car from this far away, and the steering assist takes it to be this much nearer.
constexpr float kPushReachMetres = 20;
constexpr float kPushBulkMetres = 8;

/// The car's outline, as a capsule that can be cast.
class Hull {
public:
    Hull(const Collider& collider, Vec3 forward) : collider(collider) {
        const Bounds bounds = collider.WorldBounds();
        radius = bounds.halfSize.y;
        front = bounds.center + forward * (bounds.halfSize.z - radius);
        back = bounds.center - forward * (bounds.halfSize.z - radius);
    }

    std::optional<CastHit> Cast(Vec3 direction, float distance, LayerMask layers) const {
        return Physics::CastCapsule(front, back, radius, direction, distance, layers);
    }

    float GapTo(Vec3 point) const { return glm::distance(point, collider.ClosestPoint(point)); }

private:
    const Collider& collider;
    Vec3 front;
    Vec3 back;
    float radius;
};

bool Pushes(const std::optional<CastHit>& hit) {
    return hit && hit->collider->GetNode().Tag() == CarLayers::kPushWallTag;
}

/// The nearest of the pushing wall ahead, which is `gap` away, and any beside the car.
float NearestPushingWall(const Hull& hull, float gap, Vec3 origin, Vec3 right) {
    for (const Vec3& side : {right, -right}) {
        if (const auto hit = hull.Cast(side, kWallProbeMetres, CarLayers::Get().walls); Pushes(hit)) {
            gap = std::min(gap, glm::distance(hit->point, origin));
        }
    }
    return gap;
}

}  // namespace

Car::Walls Car::ProbeWalls(Step& step) {
    const CarLayers& layers = CarLayers::Get();
    const Hull hull(*CarCollider, step.forward);
    const Vec3 marker = controlIndicator->Position();
    Walls walls;

    if (const auto ahead = hull.Cast(smoothForward, kFrontProbeMetres, layers.walls)) {
        const float closing = glm::length(Project(step.velocity, smoothForward));
        walls.frontDistance = hull.GapTo(ahead->point);
        walls.timeToWall = closing > 0 ? walls.frontDistance / closing : Walls::kNothing;
        walls.frontIsTrigger = ahead->collider->IsTrigger();
    }

    if (const auto nose = Physics::CastRay(marker, step.forward, kWallProbeMetres, layers.walls)) {
        walls.noseDistance = glm::distance(marker, nose->point);
    }
    const auto tail =
        Physics::CastRay(2.0f * GetNode().Position() - marker, -step.forward, kWallProbeMetres, layers.walls);
    NoteWallDistance(std::min(walls.noseDistance, tail ? hull.GapTo(tail->point) : Walls::kNothing));

    if (const auto obstacle = hull.Cast(step.velocity, kTravelProbeMetres, layers.wallsAndHelpers)) {
        walls.obstacleDistance = hull.GapTo(obstacle->point);
        walls.obstaclePushes = Pushes(obstacle);
    }
    if (walls.obstaclePushes) {
        const float gap = NearestPushingWall(hull, walls.obstacleDistance, marker, glm::cross(kUp, step.forward));
        step.velocity =
            ClampLength(step.velocity, std::min(1.0f, std::pow(gap / kPushReachMetres, 1.5f)) * settings.MaxSpeed);
    }
    return walls;
}

void Car::NoteWallDistance(float distance) {
    const bool isClose = distance < Game::settings().CloseToWallDistance;
    if (isClose) {
        moments.LastTimeCloseToWallEffect = Time::Now();
    }
    if (const CoreDrivingUI* display = OwnDisplay()) {
        SetActiveIfNeeded(display->StateIndicatorCloseToWall, isClose);
    }
}

/// Returns how hard to brake.
float Car::AssistThrottle(const Walls& walls) {
    if (walls.timeToWall >= kAssistHorizonSeconds) {
        return 0;
    }

    const float assist = settings.FrontAssistTimeToAssist.Evaluate(walls.timeToWall);
    throtle *= std::max(0.0f, assist);

    // On an open ride a slow car must be able to drive away from a wall.
    if (track->OpenRide && walls.frontIsTrigger) {
        const float slowness = std::sqrt(1 - Clamp01(normalizedSpeed / 0.3f));
        throtle = Clamp01(std::max(throtle, std::pow(Clamp01(slowness + 1 - std::sqrt(Clamp01(drift))), 0.25f)));
        return 0;
    }
    if (track->OpenRide && normalizedSpeed < 0.1f) {
        throtle = std::max(throtle, 0.3f);
        return 0;
    }
    return std::max(0.0f, -assist);
}

// When the car slides towards something that is nearer than whatever it points at, some speed is moved to the nose.
void Car::AssistSteering(Step& step, const Walls& walls) const {
    const float near =
        walls.obstaclePushes ? std::max(0.1f, walls.obstacleDistance - kPushBulkMetres) : walls.obstacleDistance;
    const float speed = step.Speed();
    if (near >= walls.frontDistance || speed <= 0) {
        return;
    }

    const float seconds = Clamp(near / speed, 0.001f, kAssistHorizonSeconds);
    const float moved = std::min(settings.Noobility.Evaluate(seconds), speed) * step.dt;
    step.velocity += (step.forward * (1 - settings.NoobilitySpeedLoss) - Normalized(step.velocity)) * moved;
}

}  // namespace vt
