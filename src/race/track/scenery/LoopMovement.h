#pragma once

#include "platform/scene/Component.h"
#include "race/track/ZPathPoint.h"

namespace vt {

class Animator;
class Track;

/// Keeps a piece of scenery moving: round and round a track of its own, or else straight on.
class LoopMovement final : public Component {
public:
    Vec3 speed;      ///< without a track: metres a second, along the node's own axes
    float time = 0;  ///< with one: rounds a second
    OptionalRef<Track> movementTrack;

private:
    void OnStart() override;
    void OnFrame() override;

    void Drift();
    void FollowTrack();

    Ref<Animator> anim;
    ZPathPoint zpp;
    Vec3 offset;  ///< from the path
    // The path is laid where the track's node stood at the start, and is carried along with it.
    Vec3 startingPos;
    Vec3 startingRot;
};

}  // namespace vt
