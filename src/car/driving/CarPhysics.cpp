/*
 * Carries a car through one physics step. RunPhysicsStep reads time, directions and velocity into
 * a Step, fits the car to the road and measures its slide; a car that is not replay controlled
 * then goes through Drive. Turn and LimitSpeed rewrite the velocity in the Step, while thrust,
 * friction and slope are added as forces to the body. The order counts: the drift set by Turn is
 * read by PushForward and by the friction. The velocity goes back to the body near the end of the
 * step, and not at all if the body is kinematic.
 */
#include <algorithm>
#include <cmath>

#include "car/driving/CarStep.h"
#include "car/presentation/CarAudio.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "race/track/Track.h"
#include "rendering/CarToRoadEffects.h"

namespace vt {
namespace {

constexpr float kRightAngle = 90;
constexpr float kWrongWayMarginDegrees = 5;
constexpr float kMaxThrottle = 10;
constexpr float kSlowestTurnRate = 0.001f;
constexpr float kOpenRideFullGripSpeed = 0.3f;
// What is left of the engine's force on a surface with no grip at all.
constexpr float kSlipperyForceShare = 0.25f;
// A slope pulls from this share of the top speed on, and fully from twice it.
constexpr float kSlopeSpeedShare = 0.2f;

constexpr float kTireMarksBeginDrift = 0.05f;
constexpr float kTireMarksEndDrift = 0.01f;

constexpr float kCoastDeceleration = 1;
constexpr float kSlideDeceleration = 1.5f;
constexpr float kSwerveDegreesPerSecond = 90;

constexpr float kRoadProbeHeightMetres = 6;
constexpr float kRoadProbeMetres = 100;

std::optional<CastHit> RoadBelow(Vec3 point) {
    return Physics::CastRay(point + kUp * kRoadProbeHeightMetres, -kUp, kRoadProbeMetres, CarLayers::Get().ground);
}

}  // namespace

void Car::RunPhysicsStep() {
    // The replay's velocity goes into the body first, because the Step below reads it from there.
    if (IsReplayControlled && !body->IsKinematic()) {
        body->SetVelocity(kinematicVelocity);
    }

    Step step{Time::Delta(), body->Rotation() * kForward, body->Rotation() * kRight, body->Velocity()};
    MatchRoad();
    // 45 degrees between travel and nose gives 0.5, and anything from 90 degrees up gives 1.
    sideDrift = Clamp01(Angle(step.velocity, step.forward) / kRightAngle);
    driftingLeft = Angle(step.right, step.velocity) > Angle(-step.right, step.velocity);
    Audio->PlayBoost(finished != 0 ? 0 : std::max(driftEndBoostTimer, overdriveTimer) / BoostEaseInTime);

    if (IsReplayControlled) {
        currentMaxSpeed = settings.MaxSpeed;
        SpendBoost();
    } else {
        Drive(step);
    }

    TiremarksCheck();
    DistanceCounting();
    if (finished > 0) {
        CoastAfterFinish(step);
    }
    if (!body->IsKinematic()) {
        body->SetVelocity(step.velocity);
    }
    if (HasConditionalModifiers) {
        UpdateConditions();
    }
}

void Car::Drive(Step& step) {
    UpdateBoostStates(step);
    // The force that would take half of the car's momentum away in this one step.
    const float maxFriction = body->mass * 0.5f * step.Speed() / step.dt;
    const float boost = SpendBoost();

    // Travel over 90 degrees off the track's direction is not enough: the nose must also be past
    // the limit or within 5 degrees of it, so a car sliding backwards but facing along the road
    // keeps its throttle.
    const bool isWrongWay = !track->OpenRide && Angle(step.velocity, trackFront) > kRightAngle &&
                            Angle(step.forward, trackFront) > trackAngleLimit - kWrongWayMarginDegrees;
    throtle = isWrongWay ? 0 : baseThrotle;
    if (EnvGripSource == 0) {
        EnvGrip = 1;
    }

    const Walls walls = ProbeWalls(step);
    const float brake = AssistThrottle(walls);
    AssistSteering(step, walls);
    throtle = Clamp(throtle, 0, kMaxThrottle);

    Turn(step, walls);
    PushForward(step, boost);
    LimitSpeed(step, boost);
    ApplyFrictionAndSlope(step, brake, maxFriction);
}

void Car::Turn(Step& step, const Walls& walls) {
    const float steer = step.Speed() > 0 ? Clamp01(Angle(step.forward, controlIndicator->Forward()) / kRightAngle) : 0;

    // A nose that is about to touch a wall turns faster.
    const float wallTurn = std::min(2.0f, 4 / std::max(walls.noseDistance, 0.1f));
    const float rolling = track->OpenRide ? Clamp01(normalizedSpeed / kOpenRideFullGripSpeed) : 1;
    // wallTurn is 2 with a wall at 2 or less, adding 4 to the rate, and 0.5 at a distance of 8,
    // adding 0.25.
    const float gripRate =
        wallTurn * wallTurn + settings.SpeedToRotationCurveGrip.Evaluate(smoothedSpeed) * EnvGrip * rolling;
    // The floor keeps the smoothing time 1 / driftRate finite and positive when the grip or the
    // slide takes the rate down to zero.
    const float driftRate =
        std::max(kSlowestTurnRate, settings.SpeedToRotationCurveDrift.Evaluate(smoothedSpeed) * EnvGrip *
                                       (1 - std::sqrt(sideDrift) * settings.PoseRotationModifier));

    // Both dampers run all the time, so that neither jerks when it takes over.
    const Quat wanted = controlIndicator->Rotation();
    const Quat gripping = SmoothDampRotation(gripTurnVelocity, body->Rotation(), wanted, 1 / gripRate);
    const Quat drifting = SmoothDampRotation(driftTurnVelocity, body->Rotation(), wanted, 1 / driftRate);
    // The higher rate wins: with 5 for grip and 2 for drift, the car follows the grip damper's 0.2
    // seconds.
    const Quat target = driftRate < gripRate ? gripping : drifting;

    if (step.Speed() >= kNegligibleLength) {
        // The heading of travel lags behind the nose as drift grows. At drift 1 the rate falls to
        // the floor of 0.001, a smoothing time of 1000 seconds, so the car slides on the way it
        // was going. The drift used here is still the previous step's.
        const float rate = settings.SpeedToSpeedRotationCurveGrip.Evaluate(smoothedSpeed) * EnvGrip * (1 - drift);
        const Quat travel = SmoothDampRotation(velocityTurnVelocity, RotationFacing(step.velocity), target,
                                               1 / std::max(kSlowestTurnRate, rate));
        step.velocity = travel * kForward * step.Speed();
    }

    // Steering harder than the grip allows breaks the tyres loose, and they stay loose while the car is sideways.
    const float overSteer =
        std::pow(steer * (driftRate / std::max(gripRate, 0.0001f) - 1), settings.RotationDriftModifier);
    // While steering, a drift rate below the grip rate makes the base of pow negative, and a
    // fractional exponent then yields NaN. std::fmax drops the NaN and returns the other argument,
    // which std::max would not do here.
    const float loose = Clamp01(std::fmax(overSteer, sideDrift * sideDrift));
    drift = Damp(drift, loose, driftVelocity, loose > drift ? settings.GripLooseTime : settings.GripGainTime, step.dt);

    // After the finish CoastAfterFinish turns the body instead.
    if (finished < 1) {
        body->TurnTo(target);
    }
}

void Car::PushForward(const Step& step, float boost) {
    const float traction = EnvGrip + (1 - EnvGrip) * kSlipperyForceShare;
    const float share = boost * (traction * throtle) * std::max(0.0f, 1 - settings.OverSteerSlowdown.Evaluate(drift));

    smoothForward = Normalized(Slerp(step.forward, Normalized(step.velocity), settings.OverSteerCurve.Evaluate(drift)));
    body->AddForceAt(smoothForward * std::max(0.0f, share * engineTorque), CenterOfMass->Position());
}

// Whatever the forces do, the speed rises no faster than the car's acceleration.
void Car::LimitSpeed(Step& step, float boost) {
    const float top = GetBoostedMaxSpeed();
    const float haste = std::max(1.0f, boost * throtle);

    // If the car has slowed down, in a crash for example, the cap drops to its real speed and
    // climbs again from there.
    currentMaxSpeed = std::min(currentMaxSpeed, step.Speed());
    // The acceleration limit depends on speed, so it is read anew halfway. With haste 1, a limit
    // of 10 and a step of 0.02 seconds, each half adds 0.1.
    for (int half = 0; half < 2; ++half) {
        currentMaxSpeed += haste * settings.GetAccelerationLimit(currentMaxSpeed, top) * step.dt * 0.5f;
    }
    currentMaxSpeed = std::min(top, currentMaxSpeed);
    step.velocity = Normalized(step.velocity) * std::min(step.Speed(), currentMaxSpeed);
}

void Car::ApplyFrictionAndSlope(const Step& step, float brake, float maxFriction) {
    const Vec3 heading = Normalized(step.velocity);
    const float sliding =
        settings.DriftAmountCurve.Evaluate(Lerp(sideDrift, drift, settings.PoseVsFullDriftSideFriction));
    const float friction = EnvGrip * sliding * std::max(0.0f, settings.SideFriction) -
                           settings.ThrottleSideFrictionLoss * throtle +
                           Clamp01(brake * (1 - sliding)) * settings.BrakesSideFriction;
    // Below zero the force would push the car on, and above maxFriction it would take more than
    // half of its speed in one step.
    body->AddForceAt(-heading * Clamp(friction, 0, maxFriction), CenterOfMass->Position());

    if (!(track->Gravity > 0)) {
        return;
    }

    const Vec3 downhill = Project(-kUp, Visuals->Forward());
    const float threshold = kSlopeSpeedShare * settings.MaxSpeed;
    // Only travel towards the nose counts. With a threshold of 10 the share is 0 up to a speed of
    // 10, 0.5 at 15 and 1 from 20 on.
    const float moving =
        Clamp01((step.Speed() * std::max(0.0f, glm::dot(step.forward, heading)) - threshold) / threshold);
    const float exposed = Clamp01(sliding + std::abs(glm::dot(CenterOfMass->Forward(), Normalized(downhill))));
    const float pull = std::sqrt(std::min(1.0f, glm::length(downhill))) * moving * exposed * track->Gravity;
    body->AddForceAt(Normalized(downhill) * pull, CenterOfMass->Position());
}

// The car swings out sideways with a flourish, and slides to a stop.
void Car::CoastAfterFinish(Step& step) {
    engineTorque = 0;
    float speed = MoveTowards(step.Speed(), 0, kCoastDeceleration * step.dt);
    trackAngleLimit = Lerp(minTrackControlAngle, maxTrackControlAngle, SteeringShareAt(speed));

    Vec3 angles = ToEuler(body->Rotation());
    if (Angle(step.forward, trackFront) < std::min(trackAngleLimit, kRightAngle)) {
        const bool roadIsToTheRight = Angle(step.right, trackFront) < Angle(-step.right, trackFront);
        angles.y += (roadIsToTheRight ? -1.0f : 1.0f) * step.dt * kSwerveDegreesPerSecond * normalizedSpeed;
    } else {
        // Once the car is sideways this adds to the coasting above, 2.5 per second in all.
        speed = MoveTowards(speed, 0, kSlideDeceleration * step.dt);
    }

    step.velocity = Normalized(step.velocity) * speed;
    body->TurnTo(FromEuler(angles));
}

float Car::SteeringShareAt(float speed) {
    constexpr float kLeastShare = 0.1f;
    constexpr float kFullSteeringSpeed = 30;
    return Lerp(kLeastShare, 1.0f, std::pow(speed / kFullSteeringSpeed, 4.0f));
}

void Car::TiremarksCheck() {
    if (sideDrift > kTireMarksBeginDrift) {
        showingTireMarks = true;
    } else if (sideDrift < kTireMarksEndDrift) {
        showingTireMarks = false;
    }
}

void Car::DistanceCounting() {
    const Vec3 position = GetNode().Position();
    DistanceTraveled += glm::distance(position, prevPosition.value_or(position));
    prevPosition = position;
}

void Car::MatchRoad() {
    const Vec3 position = GetNode().Position();
    const auto middle = RoadBelow(position);
    const auto nose = middle ? RoadBelow(CarNose->Position()) : std::nullopt;
    if (!nose) {
        AntiStutter->SetLocalPosition({});
        return;
    }

    // Taken before the rotation below snaps to the road, because the damping has to start from the
    // old pose.
    const Quat before = Visuals->LocalRotation();
    const bool noseIsBuried = CarNose->Position().y < nose->point.y;
    Visuals->SetRotation(RotationFacing(nose->point - middle->point, middle->normal));

    float height = middle->point.y;
    if (track->Gravity > 0) {
        // The road catches a falling car at once, but lets it fly for a moment over a crest.
        const bool isBelowRoad = position.y < height;
        // A car still falling below the road has its speed turned upwards, so that the damping
        // lifts it at once.
        if (isBelowRoad) {
            yMatchSpeed = std::abs(yMatchSpeed);
        }
        height = Damp(position.y, height, yMatchSpeed, isBelowRoad ? 0.01f : 0.1f, Time::Delta());
        Visuals->SetLocalRotation(
            SmoothDampRotation(slopeVelocity, before, Visuals->LocalRotation(), noseIsBuried ? 0.1f : 0.2f));
        IsMatchingGround = middle->point.y >= height - (IsReplayControlled ? 0.4f : 0.1f);
    }

    if (SSR) {
        SSR->GetNode().SetRotation(Visuals->Rotation());
    }
    body->SetPosition({position.x, height, position.z});
    AntiStutter->SetPosition(middle->point);
}

// The caller owns the velocity, one per damped rotation; sharing it between two would mix their
// motions.
Quat Car::SmoothDampRotation(Vec3& velocity, Quat current, Quat target, float smoothTime) {
    Vec3 angles = ToEuler(current);
    const Vec3 wanted = ToEuler(target);
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = DampAngle(angles[axis], wanted[axis], velocity[axis], smoothTime, Time::Delta());
    }
    return FromEuler(angles);
}

float Car::SmoothElastic(float current, float target, float& velocity, float smoothTime, float spring) {
    const float frequency = 2 / std::max(0.0001f, smoothTime);
    const float x = frequency * Time::Delta();
    // Approximates exp(-x): for x = 1 it gives 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float stretch = current - target;
    const float travel = (frequency * stretch + velocity * spring) * Time::Delta();

    velocity = (velocity - frequency * travel) * decay;
    const float result = target + (stretch + travel) * decay;
    // On passing the target the value stops dead on it: from 0 towards 10, a result of 10.3
    // returns 10 and clears the velocity.
    if ((target > current) == (result > target)) {
        velocity = 0;
        return target;
    }
    return result;
}

}  // namespace vt
