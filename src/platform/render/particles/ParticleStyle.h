#pragma once

#include <optional>

#include "platform/core/math/Ray.h"

namespace vt {

class RandomGenerator;

/// A number that differs from particle to particle. Content writes `2` or `[1, 3]`.
struct Spread {
    float from = 0;
    std::optional<float> to;

    float Draw(RandomGenerator& random) const;
};

/// Where particles start and which way they fly, in the emitter's own space. Content writes `[Cone, 0.2, 15]`.
struct EmitterShape {
    /// A cone starts on a disc and opens along z. A box sends along z too. The others send outwards, a ring across z.
    enum class Kind { Cone, Sphere, Ring, Box };

    Kind kind = Kind::Cone;
    float radius = 0;
    float angle = 25;  ///< of a cone, in degrees from its axis
    Vec3 size{1};      ///< of a box

    Ray Draw(RandomGenerator& random) const;
};

/// Particles that all start at one moment of each cycle.
struct ParticleBurst {
    int count = 0;
    float time = 0;  ///< seconds into the cycle
};

}  // namespace vt
