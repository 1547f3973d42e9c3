#pragma once

#include <cstdint>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "platform/core/math/Curve.h"

namespace vt {

class Camera;
class Track;
class TrafficCar;

/// Models that share one collider, so that a race is the same whichever of them is shown.
struct TrafficTemplateColliderType {
    std::vector<Ref<TrafficCar>> TrafficTemplate;
};

/// The traffic of a race. Its schedule follows from the race's seed, and each car's place from the time since the
/// start, so every player meets the same. Only the cars near the view exist, lent from a pool. Units are metres and
/// seconds.
class TrafficControl final : public MPBehaviour {
public:
    /// A scheduled car.
    struct TrafficInfo {
        float position = 0;  ///< on the main path, at the start
        int32_t poolType = 0;
        int32_t poolIdx = -1;  ///< the pooled car that shows it, if any
    };

    struct Lane {
        float speed = 0;  ///< shares of the path a second
        std::vector<TrafficInfo> cars;
    };

    std::vector<TrafficTemplateColliderType> TrafficTemplates;
    int32_t PoolCount = 30;  ///< for each type
    int32_t lanes = 4;       ///< at least 2
    float laneOffset = 9;
    float minLaneSpeed = 10;
    float maxLaneSpeed = 12;
    float sideLanesSpeedDiff = 2;  ///< added for each lane from the middle
    float trafficDistanceAtStart = 30;
    float minSameLenghtDistance = 35;  ///< between two cars of one lane
    float minNextCarOffset = 15;       ///< between one car and the next, in any lane
    float maxNextCarOffset = 60;
    Curve LaneSpeedupPerLeague;
    Curve NextCarOffsetModifier;

    // The traffic's clock, which a ghost's recorder keeps in step with its own.
    float startTime = 0;
    float CollisionTime = 0;

    /// Draws the schedule from the global generator, which the caller has seeded.
    void Init(Ref<Track> currentTrack);
    const std::vector<Lane>& Schedule() const { return Traffic; }

private:
    VT_DESCRIBED;

    struct PooledCar {
        Ref<TrafficCar> car;
        bool isFree = true;
    };

    void OnLateFrame() override;

    void FillPool();
    void DrawLaneSpeeds(float factor);
    void DrawCars(float spacingFactor);
    /// Lanes to the right of the road's middle.
    float LaneSide(int32_t lane) const;

    /// False when the car is in view and the pool has none left to show it.
    bool Move(TrafficInfo& scheduled, int32_t lane, const Camera& camera);
    bool Borrow(TrafficInfo& scheduled);
    void Place(TrafficCar& car, int32_t lane, float position, Vec3 point) const;

    Singleton<TrafficControl> singleton;

    Ref<Track> track;
    std::vector<Lane> Traffic;
    std::vector<std::vector<PooledCar>> TrafficPool;  ///< by type
    int32_t carCount = 0;
};

}  // namespace vt
