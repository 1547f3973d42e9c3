#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace vt {

class Car;
class ParticleEmitter;

/// One kind of ground, and what it does to the race's cars while they are on it. All state is on the car, where the
/// kinds of a scene combine: each has one bit in the car's masks, and the lowest grip counts.
class CoreTrackSFX final : public Component {
public:
    OptionalRef<Node> SFXTemplate;  ///< what the wheels throw up
    std::string areaName;           ///< a kind of GroundArea
    bool IsDefault = false;         ///< stands for the ground outside every area instead
    bool CausesOffroadBoost = false;
    bool ScaleBySpeed = true;  ///< the effect dies down as the car slows
    bool NoTiremarks = false;
    Color TiremarksColor = kTransparent;  ///< its alpha is the strength of the tint
    float TiremarksColorTime = 0;         ///< seconds for which the tint lingers; 0 for no tint
    float CameraShake = 0;
    float EnvSlowDownPercentNormalizedSpeed = 0;  ///< the share of the top speed that is lost
    float EnvSlowDownTimeToSlowdown = 0;          ///< seconds
    float EnvGripLoss = 0;                        ///< the share of the grip that is lost
    Color CarReflectionColor{1, 1, 1, 0};

    /// One physics step for the car in slot `index`, which is seen at `position`.
    void SetSFX(int index, const Node& position, Ref<Car> car);

private:
    struct Effect {
        Ref<Node> node;
        std::vector<Ref<ParticleEmitter>> emitters;
    };

    void OnWake() override;
    void OnPhysicsStep() override;

    bool Covers(Vec3 position) const;
    void ShowEffect(Effect& effect, const Node& position, bool isOn, float speed);
    void ShakeCamera(const Car& car) const;
    void MarkTires(Car& car) const;
    void TakeGrip(Car& car) const;
    /// False when the car is slow enough already.
    bool SlowDown(Car& car) const;

    uint32_t area = 0;
    std::array<Effect, 2> SFXInstances;
};

}  // namespace vt
