/*
 * Plans a race's traffic once and then replays the plan against a clock. Init fills the pools,
 * then draws a speed for each lane and a list of cars with their starting positions. From then on
 * OnLateFrame works out where each scheduled car is now, lends it a pooled model when that point
 * is near the view, and takes the model back when it is not. Positions and speeds are kept as
 * shares of the path's length, and become metres only when a model is placed.
 */
#include "race/traffic/TrafficControl.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include "car/Car.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Body.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Time.h"
#include "race/LeagueRace.h"
#include "race/ZoneRace.h"
#include "race/track/Track.h"
#include "race/traffic/TrafficCar.h"

namespace vt {

VT_RECORD(TrafficTemplateColliderType, TrafficTemplate);
VT_CLASS(TrafficControl, MPBehaviour, singleton, TrafficTemplates, PoolCount, lanes, laneOffset, minLaneSpeed,
         maxLaneSpeed, sideLanesSpeedDiff, trafficDistanceAtStart, minSameLenghtDistance, minNextCarOffset,
         maxNextCarOffset, LaneSpeedupPerLeague, NextCarOffsetModifier);

namespace {

// Nearer than this, a car counts as seen within a whole screen of the view; farther off, the margin shrinks.
constexpr float kFullMarginMetres = 25;

bool IsNearView(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToViewport(point);
    // At 25 metres or less the margin is 1, a whole screen on each side; at 100 metres it is 0.25,
    // so shares from -0.25 to 1.25 pass.
    const float margin = kFullMarginMetres / std::max(seen.z, kFullMarginMetres);
    const auto isWithin = [margin](float share) { return share > -margin && share < 1 + margin; };
    return isWithin(seen.x) && isWithin(seen.y) && seen.z > camera.nearPlane && seen.z < camera.farPlane;
}

}  // namespace

void TrafficControl::Init(Ref<Track> currentTrack) {
    if (LoadingUI::Mode == GameMode::SOLOBOWLING) {
        GetNode().SetActive(false);
        return;
    }
    if (lanes < 2) {
        throw std::logic_error("Traffic needs two lanes or more");
    }

    track = currentTrack;
    CollisionTime = 0;
    // The pool's models are picked with the same generator as the schedule, so the order of these
    // steps matters: moving one, or changing PoolCount, can give another schedule for the same
    // seed.
    FillPool();

    const auto race = LeagueRace::Current();
    const auto byLeague = [&](const Curve& curve) {
        return race ? curve.Evaluate(static_cast<float>(race->league)) : 1;
    };
    DrawLaneSpeeds(byLeague(LaneSpeedupPerLeague));
    DrawCars(byLeague(NextCarOffsetModifier));
    Console::Info("Cars generated: {}", carCount);
}

void TrafficControl::FillPool() {
    // Cars left from an earlier Init are destroyed first, so it can run again for another race.
    for (const PooledCar& earlier : std::views::join(TrafficPool)) {
        Destroy(earlier.car->GetNode());
    }
    TrafficPool.clear();

    for (const TrafficTemplateColliderType& type : TrafficTemplates) {
        for (const Ref<TrafficCar>& model : type.TrafficTemplate) {
            model->GetNode().SetActive(false);
        }

        std::vector<PooledCar>& pool = TrafficPool.emplace_back();
        for (int32_t i = 0; i < PoolCount; ++i) {
            pool.push_back({Instantiate(Random::Pick(type.TrafficTemplate), GetNode())});
        }
    }
}

float TrafficControl::LaneSide(int32_t lane) const {
    // Four lanes give -1.5, -0.5, 0.5 and 1.5; three give -1, 0 and 1.
    return static_cast<float>(lane) - static_cast<float>(lanes - 1) / 2;
}

void TrafficControl::DrawLaneSpeeds(float factor) {
    Traffic.assign(lanes, {});
    for (int32_t lane = 0; lane < lanes; ++lane) {
        // With four lanes and the default values, an outer lane gets 1.5 * 2 = 3 extra and draws
        // from 13 to 15 metres a second, while an inner one draws from 11 to 13.
        const float extra = std::abs(LaneSide(lane)) * sideLanesSpeedDiff;
        Traffic[lane].speed = factor * Random::Float(extra + minLaneSpeed, extra + maxLaneSpeed) / track->PathLength;
    }
}

void TrafficControl::DrawCars(float spacingFactor) {
    const float length = track->PathLength;
    float position = track->StartT + trafficDistanceAtStart / length;
    int32_t lane = 0;

    for (carCount = 0; position < track->EndT; ++carCount) {
        // Draws again until the lane differs from the previous car's, which would never end with a
        // single lane; Init rules that out. As lane starts at 0, the first car is never in lane 0.
        for (const int32_t previous = lane; lane == previous;) {
            lane = Random::Int(0, lanes);
        }

        std::vector<TrafficInfo>& cars = Traffic[lane].cars;
        position += spacingFactor * Lerp(minNextCarOffset / length, maxNextCarOffset / length, Random::Float(0, 1));
        if (!cars.empty()) {
            // The push also moves the running position, so the cars that follow in other lanes
            // start from there, and positions never decrease within a lane.
            position = std::max(position, cars.back().position + minSameLenghtDistance / length);
        }
        cars.push_back({position, Random::Int(0, static_cast<int32_t>(TrafficTemplates.size()))});
    }
}

void TrafficControl::OnLateFrame() {
    if (!track) {
        return;
    }

    if (const Ref<Car> player = ZoneRace::CurrentPlayerCar(); !player || !player->started) {
        // The clock is held at zero until the player starts, so the schedule stands still before
        // then.
        startTime = Time::Now();
        return;
    }

    for (const PooledCar& pooled : std::views::join(TrafficPool)) {
        // Every pooled car is first marked unseen, Place marks those in use, and the loop at the
        // end switches the nodes to match. A model released and lent again within one frame thus
        // stays active.
        pooled.car->Visible = false;
    }

    const Camera& camera = *Game::MainCamera();
    int32_t outOfPool = 0;
    for (int32_t lane = 0; lane < lanes; ++lane) {
        for (TrafficInfo& scheduled : Traffic[lane].cars) {
            // A car that finds its pool empty keeps poolIdx at -1 and tries again in the next
            // frame.
            outOfPool += Move(scheduled, lane, camera) ? 0 : 1;
        }
    }

    for (const PooledCar& pooled : std::views::join(TrafficPool)) {
        pooled.car->GetNode().SetActive(pooled.car->Visible);
    }
    if (outOfPool > 0) {
        Console::Warning("Out of pool: {}/{}", outOfPool, carCount);
    }
}

bool TrafficControl::Move(TrafficInfo& scheduled, int32_t lane, const Camera& camera) {
    const float speed = Traffic[lane].speed;
    // CollisionTime holds the traffic back: at a speed of 0.01, 20 seconds after the start and
    // with a CollisionTime of 2, a car scheduled at 0.3 is at 0.3 + 0.01 * 18 = 0.48.
    const float position =
        std::max(0.0f, speed * (Time::Now() - startTime) + scheduled.position - CollisionTime * speed);
    const Vec3 point = track->GetPathPoint({position, 0}, 0);
    std::vector<PooledCar>& pool = TrafficPool.at(scheduled.poolType);

    if (!IsNearView(camera, point)) {
        if (scheduled.poolIdx >= 0) {
            // The exchange clears the car's index in the same step as it frees the model, so a
            // model can't be freed twice.
            pool[std::exchange(scheduled.poolIdx, -1)].isFree = true;
        }
        return true;
    }

    if (scheduled.poolIdx < 0 && !Borrow(scheduled)) {
        return false;
    }
    Place(*pool[scheduled.poolIdx].car, lane, position, point);
    return true;
}

bool TrafficControl::Borrow(TrafficInfo& scheduled) {
    std::vector<PooledCar>& pool = TrafficPool[scheduled.poolType];
    const auto free = std::ranges::find(pool, true, &PooledCar::isFree);
    if (free == pool.end()) {
        return false;
    }

    free->isFree = false;
    scheduled.poolIdx = static_cast<int32_t>(free - pool.begin());
    return true;
}

void TrafficControl::Place(TrafficCar& car, int32_t lane, float position, Vec3 point) const {
    car.Visible = true;
    car.SetColliders(lane == 0, lane == lanes - 1);

    Node& node = car.GetNode();
    // The heading comes from a point one metre further along the path; where both points coincide,
    // the node keeps its rotation.
    const Vec3 ahead = track->GetPathPoint({position, 0}, 1 / track->PathLength) - point;
    if (ahead != Vec3()) {
        node.SetRotation(RotationFacing(ahead));
    }

    // Past the end of the road a car keeps going straight.
    const float beyondEnd = std::max(0.0f, position - 1) * track->PathLength;
    // Right and Forward depend on the rotation set above, so the position has to come after it. On
    // a path of 2000 metres, a position of 1.02 lies 40 metres beyond the end.
    node.SetPosition(point + node.Right() * (laneOffset * LaneSide(lane)) + node.Forward() * beyondEnd);

    // Whoever runs into it is slowed to its speed, and not stopped as by a wall.
    car.body->SetVelocity(node.Forward() * (Traffic[lane].speed * track->PathLength));
}

}  // namespace vt
