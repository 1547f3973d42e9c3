/*
 * Turns hits into pulses drawn from the graphic's own mesh. Bump adds a full lifetime to a list,
 * one routine ages that list each frame and invalidates the mesh, and Rewrite then draws one copy
 * for each entry. The routine enables the graphic when it starts and disables it once the list is
 * empty.
 */
#include "lobby/toolkit/SinkEffect.h"

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Graphic.h"

namespace vt {

VT_CLASS(SinkEffect, MeshEffect);

namespace {

constexpr float kMergingShare = 0.9f;  ///< a pulse with this much of its time left takes a new hit in
constexpr int kOverlappingRingPercent = 50;
constexpr float kRingVolume = 0.3f;

}  // namespace

void SinkEffect::OnWake() {
    GetGraphic().SetEnabled(false);
}

void SinkEffect::Bump(bool skipSound) {
    LastBump = Time::Now();
    scaleTime = Game::settings().SinkEffectScale.EndTime();

    const Ref<Game> host = Singleton<Game>::Instance();
    // The back of the list is the youngest pulse. If pulses last one second, a hit 0.08 seconds
    // after it finds 0.92 left and merges, while one after 0.2 seconds finds 0.8 and does not.
    const bool merges = !times.empty() && times.back() >= kMergingShare * scaleTime;
    if (merges || !host || !GetNode().IsActiveInTree()) {
        return;
    }

    if (!skipSound && (times.empty() || Random::Int(0, 100) < kOverlappingRingPercent)) {
        Audio::Play("Ring", {.volume = kRingVolume});
    }

    times.push_back(scaleTime);
    // A routine that is still running picks up the new entry by itself; a second one would age
    // every pulse twice a frame.
    if (!Processing.IsRunning()) {
        // On the controller, so that the pulses fade even if the screen is hidden meanwhile.
        Processing = host->StartRoutine(Pulse(this));
    }
}

Routine SinkEffect::Pulse(Ref<SinkEffect> sink) {
    sink->GetGraphic().SetEnabled(true);
    while (sink && sink->AgePulses()) {
        co_await NextFrame();
    }
    if (sink) {
        sink->GetGraphic().SetEnabled(false);
    }
}

bool SinkEffect::AgePulses() {
    for (float& left : times) {
        left -= Time::Delta();
    }
    std::erase_if(times, [](float left) { return left < 0; });

    InvalidateMesh();
    return !times.empty();
}

void SinkEffect::Rewrite(FlatMesh& mesh) {
    const GameSettings& settings = Game::settings();
    // The mesh is both source and result, so each pulse needs this untouched copy. Without pulses
    // the mesh stays empty.
    const FlatMesh whole = mesh;
    mesh.Clear();

    for (const float left : times) {
        const float progress = Clamp01(1 - left / scaleTime);
        const float scale = settings.SinkEffectScale.Evaluate(progress);
        const float alpha = Clamp01(settings.SinkEffectAlpha.Evaluate(progress));

        output = whole;
        for (FlatVertex& vertex : output.vertices) {
            vertex.position *= scale;
            vertex.color.a = static_cast<uint8_t>(static_cast<float>(vertex.color.a) * alpha);
        }
        mesh.Append(output);
    }
}

Graphic& SinkEffect::GetGraphic() const {
    return *GetNode().Get<Graphic>();
}

}  // namespace vt
