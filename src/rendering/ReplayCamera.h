#pragma once

#include "platform/core/math/Color.h"

namespace vt {

class Camera;
class Car;
class Node;

/// The fixed views that the replay screen of a debug build chooses among.
class ReplayCamera {
public:
    /// Behind a replay that is filmed for cutting out.
    static constexpr Color kBackdrop{0.37890625f, 0.73046875f, 0.86328125f, 1};

    static bool ShowsBackdrop();

    /// Does nothing outside a replay, or while that uses the race's own view.
    void Place(Camera& camera, float chaseLensShift);

private:
    struct View;

    void MoveRig(const View& view, Camera& camera, float chaseLensShift);
    void Chase(Node& rig, const Car& car, float lagMetres);

    Vec3 followed;
    Vec3 followedVelocity;
    float yaw = 0;
    float yawVelocity = 0;
};

}  // namespace vt
