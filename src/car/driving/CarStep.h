#pragma once

#include <limits>

#include "car/Car.h"
#include "platform/scene/Layers.h"

namespace vt {

/// What one physics step works on. The body gets the velocity back only at the end.
struct Car::Step {
    float dt;
    Vec3 forward;
    Vec3 right;
    Vec3 velocity;

    float Speed() const { return glm::length(velocity); }
};

/// What the car's probes have found, in metres and seconds.
struct Car::Walls {
    static constexpr float kNothing = std::numeric_limits<float>::max();

    // Where the engine pushes.
    float frontDistance = kNothing;
    float timeToWall = kNothing;
    bool frontIsTrigger = false;

    float noseDistance = kNothing / 2;

    // Where the car travels.
    float obstacleDistance = kNothing;
    bool obstaclePushes = false;
};

/// The layers that a car deals with.
struct CarLayers {
    static constexpr std::string_view kPushWallTag = "ColliderPush";

    int car = Layers::Named("Car");
    int side = Layers::Named("Side");
    LayerMask ground = LayerMask::Of(Layers::Named("Ground"));
    LayerMask walls = LayerMask::Of(side);
    LayerMask wallsAndHelpers = walls | LayerMask::Of(Layers::Named("SideHelper"));

    static const CarLayers& Get() {
        static const CarLayers layers;
        return layers;
    }
};

}  // namespace vt
