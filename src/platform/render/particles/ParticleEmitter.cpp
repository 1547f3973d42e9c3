/*
 * Emits particles and works out where they are at any moment. Step moves the clock on and records
 * births, from bursts and from a steady rate, with the values drawn for each. Nothing is updated
 * from frame to frame: Particles computes the living ones from their births when asked, and keeps
 * the result until the clock moves or another is born. Play, Stop, Clear and Advance act on the
 * whole effect, which is the emitters on the active nodes that Walk visits from this one.
 */
#include "platform/render/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

// Keeps a looping emitter with a duration of 0 from dividing by zero in EmitBursts.
constexpr float kShortestCycleSeconds = 0.01f;
/// Below this, drag is lost in rounding.
constexpr float kLeastDragPerSecond = 0.01f;

/// Effects must not disturb the game's own draws, yet a run has to repeat.
struct ParticleSeeds final : System {
    RandomGenerator random;
};

}  // namespace

VT_ENUM(ParticleEmitter::Space, World, Local);
VT_CLASS(ParticleEmitter, Renderer, rate, ratePerMetre, bursts, duration, loop, autoplay, maxParticles, shape, space,
         lifetime, speed, size, rotation, spin, color, otherColor, sizeOverLife, colorOverLife, gravity, drag, stretch,
         emitting, rateScale, speedScale, seed, drawn);

void ParticleEmitter::Play() {
    ForWholeEffect([](ParticleEmitter& emitter) {
        if (!emitter.IsPlaying()) {
            emitter.Start();
        }
    });
}

void ParticleEmitter::Stop() {
    // Particles in the air live on, since Step moves the clock for a stopped emitter too. One that
    // has not started yet will no longer start by itself.
    ForWholeEffect([](ParticleEmitter& emitter) { emitter.state = State::Stopped; });
}

void ParticleEmitter::Clear() {
    ForWholeEffect([](ParticleEmitter& emitter) {
        emitter.births.clear();
        emitter.particles.clear();
    });
}

void ParticleEmitter::Advance(float seconds) {
    ForWholeEffect([seconds](ParticleEmitter& emitter) {
        // OnLateFrame then leaves the emitter alone, or the same time would be counted twice.
        emitter.isAdvancedByHand = true;
        emitter.Step(seconds);
    });
}

void ParticleEmitter::Emit(int count) {
    // Works in any state, as it does not ask whether the emitter is playing.
    for (int left = MakeRoom(count); left > 0; --left) {
        GiveBirth(clock, {});
    }
}

std::span<const Particle> ParticleEmitter::Particles() const {
    if (std::exchange(particlesAreStale, false)) {
        particles.clear();
        for (const Birth& birth : births) {
            if (clock < birth.time + birth.lifetime) {
                particles.push_back(StateOf(birth));
            }
        }
    }
    return particles;
}

void ParticleEmitter::OnLoaded() {
    if (materials.empty()) {
        materials = {Assets::Load<Material>("particle")};
    }
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    // Back to unstarted, so that autoplay begins afresh at the next step.
    state = State::Unstarted;
    births.clear();
    particles.clear();
}

void ParticleEmitter::OnLateFrame() {
    if (!isAdvancedByHand) {
        Step(Time::Delta());
    }
}

int32_t ParticleEmitter::DrawSeed() {
    return static_cast<int32_t>(Engine::Use<ParticleSeeds>().random.Bits());
}

void ParticleEmitter::ForWholeEffect(FunctionRef<void(ParticleEmitter&)> action) {
    GetNode().Walk(Search::Active, [&](Node& node) {
        for (Component* component : node.Components()) {
            if (auto* emitter = dynamic_cast<ParticleEmitter*>(component)) {
                action(*emitter);
            }
        }
    });
}

void ParticleEmitter::Start() {
    state = State::Playing;
    startTime = clock;
    owed = 0;
    // Without this, the way the node went while the emitter was not playing would count as travel.
    lastPosition.reset();
    if (seed) {
        // Starting the generator over makes a seeded effect the same at each start.
        random = RandomGenerator(*seed);
    }
}

void ParticleEmitter::Step(float seconds) {
    if (state == State::Unstarted && autoplay) {
        Start();
    }

    // Taken before the clock moves: this and the new time bound the step for the bursts.
    const double played = clock - startTime;
    clock += seconds;
    particlesAreStale = true;
    // The clock has moved by now, so living particles age even when nothing is emitted. A step of
    // no length must end here, because EmitSteadily divides by it.
    if (!IsPlaying() || seconds <= 0) {
        return;
    }

    const Vec3 position = GetNode().Position();
    // Kept up to date even while emitting is off, so that turning it on does not fill in the whole
    // way since. The first step after a start has no travel.
    const Vec3 travel = position - std::exchange(lastPosition, position).value_or(position);
    if (emitting) {
        EmitBursts(played, clock - startTime);
        // The last step of an emitter that does not loop counts up to its duration: with a
        // duration of 1, 0.9 played and a step of 0.25, that is 0.1 seconds.
        EmitSteadily(seconds, loop ? seconds : Clamp(static_cast<float>(duration - played), 0, seconds), travel);
    }
    if (!loop && clock - startTime >= duration) {
        state = State::Stopped;
    }
}

void ParticleEmitter::EmitSteadily(float seconds, float activeSeconds, Vec3 travel) {
    const float earned = (rate * activeSeconds + ratePerMetre * glm::length(travel)) * rateScale;
    if (earned <= 0) {
        return;
    }

    // Each is born when and where it fell due, so that a fast car leaves a trail and not a row of clumps.
    const int due = FloorToInt(owed + earned);
    // When room is short the earliest are left out: with 5 due and room for 2, those numbered 3
    // and 4 are born.
    for (int i = due - MakeRoom(due); i < due; ++i) {
        // With 0.5 owed and 2 earned, two are due, at shares 0.25 and 0.75 of the step, and 0.5
        // stays owed. In a full step of 0.1 seconds the first is born 0.075 seconds ago, three
        // quarters of the travel back.
        const float share = Clamp01((i + 1 - owed) / earned) * activeSeconds / seconds;
        GiveBirth(clock - seconds * (1 - share), travel * (share - 1));
    }
    owed = Repeat(owed + earned, 1);
}

void ParticleEmitter::EmitBursts(double from, double to) {
    const double cycle = std::max(duration, kShortestCycleSeconds);
    for (const ParticleBurst& burst : bursts) {
        // The first repeat that is not before the step. With a cycle of 2, a burst at 0.5 and a
        // step from 3 to 5, two cycles are added, which gives 4.5.
        double time = burst.time + (loop ? std::max(std::ceil((from - burst.time) / cycle), 0.0) * cycle : 0);
        // The end is left out, so a burst that falls on it belongs to the next step and is not
        // emitted twice. Without a loop, adding the end itself stops after one round.
        for (; time >= from && time < to; time += loop ? cycle : to) {
            for (int left = MakeRoom(burst.count); left > 0; --left) {
                GiveBirth(startTime + time, {});
            }
        }
    }
}

int ParticleEmitter::MakeRoom(int wanted) {
    // The dead are swept out only when the list would otherwise have to grow.
    if (births.size() + wanted > std::min<size_t>(births.capacity(), maxParticles)) {
        std::erase_if(births, [this](const Birth& birth) { return clock >= birth.time + birth.lifetime; });
    }
    // Can be below zero before the clamp, when maxParticles has been lowered under the number
    // still alive.
    return std::max(std::min(wanted, maxParticles - static_cast<int>(births.size())), 0);
}

void ParticleEmitter::GiveBirth(double time, Vec3 worldOffset) {
    Ray start = shape.Draw(random);
    // In local space the offset is dropped, since the particles move along with the node.
    if (space == Space::World) {
        start = {GetNode().PointToWorld(start.origin) + worldOffset, GetNode().DirectionToWorld(start.direction)};
    }

    // Braces evaluate from left to right, which fixes the order of the draws; reordering them
    // would change seeded effects. The colour's fraction is drawn even without a second colour, so
    // setting one does not shift later draws.
    const Particle particle{start.origin, start.direction * speed.Draw(random) * speedScale, size.Draw(random),
                            rotation.Draw(random), Lerp(color, otherColor.value_or(color), random.Fraction())};
    births.push_back({particle, spin.Draw(random), time, lifetime.Draw(random)});
    particlesAreStale = true;
}

// Solves the motion for the whole age at once, so the result does not depend on how long the steps
// were.
Particle ParticleEmitter::StateOf(const Birth& birth) const {
    const float age = static_cast<float>(clock - birth.time);
    const float life = age / birth.lifetime;
    const Vec3 pull = -kUp * gravity;
    Particle particle = birth.start;

    if (drag < kLeastDragPerSecond) {
        particle.position += (particle.velocity + pull * age / 2.f) * age;
        particle.velocity += pull * age;
    } else {
        // The speed at which drag cancels gravity. What differs from it fades exponentially:
        // without gravity, a speed of 10 and a drag of 2 carry a particle at most 5 units.
        const Vec3 finalVelocity = pull / drag;
        const Vec3 lost = (particle.velocity - finalVelocity) * -std::expm1(-drag * age);
        particle.position += finalVelocity * age + lost / drag;
        particle.velocity -= lost;
    }

    particle.size *= sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life);
    particle.rotation += birth.spin * age;
    particle.color = particle.color * colorOverLife.Evaluate(life);
    return particle;
}

}  // namespace vt
