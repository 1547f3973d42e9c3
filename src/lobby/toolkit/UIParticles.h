#pragma once

#include <memory>

#include "platform/ui/graphics/MeshEffect.h"

namespace vt {

class ParticleEmitter;
class RawImage;
struct ParticleSystemWrapper;

/// Draws an emitter's particles as the mesh of a RawImage, so that they sort with the interface. Lengths are interface
/// units from the node. Many can show one emitter, which still moves on only once a frame.
class UIParticles final : public MeshEffect {
public:
    OptionalRef<ParticleEmitter> sourcePS;
    bool DisabledAtStart = false;

    /// Follows a change of `sourcePS`.
    void UpdateSourceParticleSystem();

    void ReStart(bool disableAtEnd);
    /// The seconds in one cycle of the emitter.
    float GetTime() const;
    Routine DisableAtEnd(float seconds);

    void Rewrite(FlatMesh& mesh) override;

private:
    void OnWake() override;
    void OnLateFrame() override;

    RawImage& GetImage() const;
    void SetShown(bool shown);

    std::shared_ptr<ParticleSystemWrapper> sourcePSWrapper;
    RoutineHandle disabling;
};

}  // namespace vt
