/*
 * Turns an emitter's particles into quads on a RawImage. OnLateFrame advances the emitter and
 * marks the mesh as out of date, and Rewrite then builds it from the particles of that moment.
 * Effects that show the same emitter find a common ParticleSystemWrapper through an engine-wide
 * map, and the frame number in it lets just the first of them advance the emitter.
 */
#include "lobby/toolkit/UIParticles.h"

#include "platform/core/math/Rotation.h"
#include "platform/render/Screen.h"
#include "platform/render/material/Material.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/RawImage.h"

namespace vt {

VT_CLASS(UIParticles, MeshEffect, sourcePS, DisabledAtStart);
VT_METHODS(UIParticles, ReStart);

/// Shared by the effects that show one emitter, and gone with the last of them.
struct ParticleSystemWrapper {
    int lastUpdatedFrame = -1;
};

namespace {

struct ShownEmitters : System {
    // The pointers are weak so that the effects alone keep a wrapper alive; expired entries are
    // erased at the next lookup.
    std::unordered_map<Ref<ParticleEmitter>, std::weak_ptr<ParticleSystemWrapper>> particlesUpdateFrame;
};

void AddParticle(FlatMesh& mesh, const Particle& particle) {
    constexpr Box2 kUv{{0, 1}, {1, 0}};
    const size_t firstCorner = mesh.vertices.size();
    mesh.AddQuad({Vec2(-particle.size / 2), Vec2(particle.size / 2)}, kUv, particle.color.ToBytes());

    const Quat turn = RotationAbout(kForward, particle.rotation);
    for (FlatVertex& corner : std::span(mesh.vertices).subspan(firstCorner)) {
        // The corners are still centred on zero here, so the turn is about the particle's own
        // middle; moving them first would swing them around the node.
        corner.position = Vec3(Vec2(particle.position), 0) + turn * corner.position;
    }
}

}  // namespace

void UIParticles::OnWake() {
    UpdateSourceParticleSystem();
    if (DisabledAtStart) {
        SetShown(false);
    }
}

void UIParticles::UpdateSourceParticleSystem() {
    if (!sourcePS) {
        return;
    }

    auto& shown = Engine::Use<ShownEmitters>().particlesUpdateFrame;
    std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });

    sourcePSWrapper = shown[sourcePS].lock();
    if (!sourcePSWrapper) {
        shown[sourcePS] = sourcePSWrapper = std::make_shared<ParticleSystemWrapper>();
    }
    GetImage().SetTexture(sourcePS->MaterialAt()->TextureOf(Material::kMainTexture));
}

void UIParticles::OnLateFrame() {
    if (!sourcePS || !sourcePSWrapper || !sourcePS->emitting) {
        return;
    }

    // The exchange returns the frame stored before: with 41 stored in frame 42 the first effect
    // advances the emitter, and the next one finds 42 and does not.
    if (std::exchange(sourcePSWrapper->lastUpdatedFrame, Time::Frame()) < Time::Frame()) {
        sourcePS->Advance(Time::Delta());
    }
    // Off screen only the rebuilding is saved; the emitter has moved on regardless.
    if (GetRect().ScreenBox().Overlaps({{}, Screen::Size()})) {
        InvalidateMesh();
    }
}

void UIParticles::Rewrite(FlatMesh& mesh) {
    mesh.Clear();
    if (sourcePS) {
        for (const Particle& particle : sourcePS->Particles()) {
            AddParticle(mesh, particle);
        }
    }
}

void UIParticles::ReStart(bool disableAtEnd) {
    SetShown(true);
    sourcePS->Stop();
    sourcePS->Play();

    // A hiding still pending from an earlier start would cut this run short.
    disabling.Stop();
    if (disableAtEnd) {
        disabling = StartRoutine(DisableAtEnd(GetTime()));
    }
}

float UIParticles::GetTime() const {
    return sourcePS->duration;
}

Routine UIParticles::DisableAtEnd(float seconds) {
    co_await Seconds(seconds);
    SetShown(false);
}

RawImage& UIParticles::GetImage() const {
    return *GetNode().Get<RawImage>();
}

void UIParticles::SetShown(bool shown) {
    GetImage().SetEnabled(shown);
    SetEnabled(shown);
}

}  // namespace vt
