#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/math/Curve.h"
#include "platform/core/math/Gradient.h"
#include "platform/core/random/RandomGenerator.h"
#include "platform/render/draw/Batches.h"
#include "platform/render/particles/ParticleStyle.h"
#include "platform/render/scene/Renderer.h"

namespace vt {

/// A particle as it is now, in its emitter's space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size = 0;
    float rotation = 0;  ///< degrees
    Color color;
};

/// Smoke, sparks and the like, drawn in one batch with the material "particle" unless content names another.
/// Only births are recorded. Where a particle has got to is worked out when somebody looks, so an emitter that nobody
/// sees costs next to nothing.
class ParticleEmitter final : public Renderer {
public:
    /// Local particles move and scale with the node. World particles stay where they were left.
    enum class Space { World, Local };

    float rate = 0;          ///< particles a second
    float ratePerMetre = 0;  ///< of the node's travel
    std::vector<ParticleBurst> bursts;
    float duration = 1;  ///< seconds in a cycle
    bool loop = true;
    bool autoplay = true;  ///< whenever it is enabled
    int maxParticles = 200;

    EmitterShape shape;
    Space space = Space::World;
    Spread lifetime{1};  ///< seconds
    Spread speed{1};
    Spread size{1};
    Spread rotation;  ///< degrees
    Spread spin;      ///< degrees a second
    Color color;
    std::optional<Color> otherColor;  ///< each particle takes a blend of the two

    Curve sizeOverLife;      ///< a factor, over times from 0 to 1
    Gradient colorOverLife;  ///< the same
    float gravity = 0;       ///< acceleration down the space's y axis; smoke rises with a negative one
    float drag = 0;          ///< the rate at which speed dies away, per second
    float stretch = 0;       ///< above 0, a particle is a streak that trails by this many seconds of its flight

    // For code that drives an effect.
    bool emitting = true;
    float rateScale = 1;  ///< of both rates
    float speedScale = 1;
    std::optional<int32_t> seed;  ///< with one, every Play gives the same particles
    bool drawn = true;            ///< off for particles that somebody else shows

    // These four act on the emitters below the node too, so that an effect of several is handled as one.
    /// Starts the first cycle, unless the emitter is playing already.
    void Play();
    /// The particles that are out live on.
    void Stop();
    void Clear();
    /// Moves the effect on by hand, even on an inactive node. From then on, frames no longer do.
    void Advance(float seconds);

    void Emit(int count);
    bool IsPlaying() const { return state == State::Playing; }

    /// The living particles, oldest first. The list is good until the emitter is next used.
    std::span<const Particle> Particles() const;

    Bounds WorldBounds() const override;
    void OnLoaded() override;

private:
    enum class State { Unstarted, Playing, Stopped };

    struct Birth {
        Particle start;
        float spin = 0;
        double time = 0;
        float lifetime = 0;
    };

    /// The quads face a camera, which a shadow map does not have.
    void OnWake() override { castShadows = CastShadows::Off; }
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(DrawList& list, Placement placement) override;

    static int32_t DrawSeed();

    void ForWholeEffect(FunctionRef<void(ParticleEmitter&)> action);
    void Start();
    void Step(float seconds);
    void EmitSteadily(float seconds, float activeSeconds, Vec3 travel);
    void EmitBursts(double from, double to);
    /// How many of `wanted` more particles fit in.
    int MakeRoom(int wanted);
    void GiveBirth(double time, Vec3 worldOffset);

    Particle StateOf(const Birth& birth) const;
    Particle InWorld(Particle particle) const;

    State state = State::Unstarted;
    bool isAdvancedByHand = false;
    double clock = 0;
    double startTime = 0;
    float owed = 0;  ///< the part of a particle that the rates have earned so far
    std::optional<Vec3> lastPosition;
    RandomGenerator random{DrawSeed()};
    std::vector<Birth> births;

    mutable std::vector<Particle> particles;
    mutable bool particlesAreStale = false;
    Batches quads;
};

}  // namespace vt
