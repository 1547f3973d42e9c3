/*
 * Drives the emitters of a wheel's smoke through their rate. The first SetEmission call runs Init,
 * which restarts the emitters with their seeds, so a caller need not do so itself.
 */
#include "race/track/TireSmoke.h"

#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Layers.h"

namespace vt {

VT_CLASS(TireSmoke, MPBehaviour, particles, DontSyncRandoms, OnlyOneParticle);

namespace {

constexpr int32_t kSeedCount = 1 << 20;

}  // namespace

void TireSmoke::Init() {
    inited = true;
    // Drawn even when DontSyncRandoms leaves it unused, so the random sequence moves on by the
    // same amount either way.
    const int32_t seed = Random::Int(0, kSeedCount);
    for (const Ref<ParticleEmitter>& emitter : particles) {
        // Old particles are cleared before the seed changes, so that emitters with a shared seed
        // start level.
        emitter->Stop();
        emitter->Clear();
        emitter->seed = DontSyncRandoms ? std::nullopt : std::optional(seed);
        emitter->Play();
    }
}

void TireSmoke::SetEmission(float emission) {
    if (!inited) {
        Init();
    }
    for (const Ref<ParticleEmitter>& emitter : particles) {
        emitter->rateScale = Clamp01(emission);
    }
}

void TireSmoke::SetEmissionAndLayer(float emission, std::string_view layer) {
    SetEmission(emission);
    for (const Ref<ParticleEmitter>& emitter : particles) {
        emitter->GetNode().SetLayer(Layers::Named(layer));
    }
}

}  // namespace vt
