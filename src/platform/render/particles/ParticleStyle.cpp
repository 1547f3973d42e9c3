/*
 * Draws the random values that a particle is born with: a number from a spread, or a starting
 * point and unit direction from a shape.
 */
#include "platform/render/particles/ParticleStyle.h"

#include <cmath>

#include "platform/core/math/Scalar.h"
#include "platform/core/random/RandomGenerator.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(Spread, from, to);
VT_ENUM(EmitterShape::Kind, Cone, Sphere, Ring, Box);
VT_RECORD(EmitterShape, kind, radius, angle, size);
VT_RECORD(ParticleBurst, count, time);

float Spread::Draw(RandomGenerator& random) const {
    return random.Float(from, to.value_or(from));
}

Ray EmitterShape::Draw(RandomGenerator& random) const {
    // Three numbers are used up whatever the kind, so a change of shape leaves later draws from
    // the same seed in step.
    const Vec3 draws{random.Fraction(), random.Fraction(), random.Fraction()};
    const Vec3 outwards(std::cos(draws.x * 2 * kPi), std::sin(draws.x * 2 * kPi), 0);
    const auto leaning = [&](float radians) { return kForward * std::cos(radians) + outwards * std::sin(radians); };

    // The roots and the arc cosine spread the particles evenly, rather than crowding them in the middle or at a pole.
    switch (kind) {
        case Kind::Cone:
            // One draw sets both distance and lean, so particles further out lean further: 0.25
            // gives half the radius and, at 25 degrees, a lean of 12.5.
            return {outwards * radius * std::sqrt(draws.y), leaning(ToRadians(angle) * std::sqrt(draws.y))};
        case Kind::Sphere: {
            const Vec3 direction = leaning(std::acos(1 - 2 * draws.y));
            return {direction * radius * std::cbrt(draws.z), direction};
        }
        case Kind::Ring:
            return {outwards * radius, outwards};
        case Kind::Box:
            break;
    }
    // Taking away a half centres the box on the emitter.
    return {(draws - 0.5f) * size, kForward};
}

}  // namespace vt
