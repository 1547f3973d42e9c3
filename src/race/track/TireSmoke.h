#pragma once

#include <string_view>
#include <vector>

#include "framework/component/MPBehaviour.h"

namespace vt {

class ParticleEmitter;

/// The smoke of one wheel, whose strength the car sets.
class TireSmoke final : public MPBehaviour {
public:
    std::vector<Ref<ParticleEmitter>> particles;
    bool DontSyncRandoms = false;                  ///< otherwise the emitters' particles move as one
    OptionalRef<ParticleEmitter> OnlyOneParticle;  ///< the car shows this at one of its wheels alone

    /// Starts the emitters afresh, for one draw.
    void Init();
    /// From 0 to 1, which is the rate that the emitters were given.
    void SetEmission(float emission);
    void SetEmissionAndLayer(float emission, std::string_view layer);

private:
    bool inited = false;
};

}  // namespace vt
