#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace vt {

class Car;
class ParticleEmitter;

/// A coin or gem on the road. Any car takes it away, but only the player is paid.
class CoreRing final : public Component, public ContactListener {
public:
    enum class Type { RING, CASH, GEM };

    Type type = Type::RING;
    float RotationSpeed = 180;  ///< degrees a second
    Ref<Collider> OwnCollider;
    Ref<Node> MainObject;  ///< what is seen of it; while this is hidden the ring neither spins nor moves
    Ref<ParticleEmitter> CollectEffect;
    float RotationOffset = 0;
    bool Collected = false;

    void Collect();
    /// One frame of the magnet's pull.
    void GetCloserToCar(const Car& car);

private:
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;

    float collectedTime = 0;
};

}  // namespace vt
