#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

namespace vt {

class Animator;
class Body;
class RaceEndTrigger;

/// A race scene's two gates and its countdown. The track moves the gates to where the race starts and ends, and the
/// race lets the gates' loose parts be knocked over once the cars stand at the start.
class ZoneTrackProps final : public Component {
public:
    Ref<Node> TrackStart;
    std::array<Ref<Node>, 2> TrackStartPosition;  ///< where a car's nose stands, by its side
    std::vector<Ref<Node>> StartingBoosts;
    Ref<Node> TrackEnd;
    Ref<RaceEndTrigger> TrackEndTrigger;
    Ref<Animator> CountDown;

    float EndAngleFix = 0;  ///< degrees by which the camera turns at the finish
    Quat NonFixedRot;       ///< the road's own direction at the start
    Vec3 FixedFrontPoint;   ///< what the start gate faces

    void EnableRigidBodies(bool enabled);
    void RecalculateEndAngleFix();

    // The countdown's animation calls these.
    void CountdownOneSound();
    void CountdownLastSound();
    void CountDownFinished();
    void Hide();

private:
    void OnWake() override;

    std::vector<Ref<Body>> bodies;
};

}  // namespace vt
