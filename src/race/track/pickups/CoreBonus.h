#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace vt {

class ParticleEmitter;
class Track;

/// A boost to pick up. Any car takes it away, but only the player's is boosted.
/// It spins where it stands, and once it has been placed on a track it also creeps along the road.
class CoreBonus final : public Component, public ContactListener {
public:
    float RotationSpeed = 180;  ///< degrees a second
    float RotationOffset = 0;
    float Speed = 2;  ///< metres a second
    Ref<Collider> OwnCollider;
    Ref<Node> MainObject;
    Ref<ParticleEmitter> CollectEffect;
    bool Collected = false;

    /// Puts it on the main path, somewhere in the middle half between the walls, for one draw.
    void Place(Ref<Track> onTrack, float at);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;

    void Creep();
    Routine Collect();

    Ref<Track> track;
    float t = 0;
    Vec3 offset;  ///< from the middle of the road
};

}  // namespace vt
