#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "race/track/Emotion.h"

namespace vt {

class SoundSource;

/// A car's voice: the engine with its gears, the tyres, boosts and impacts.
class CarAudio : public Component {
public:
    bool SilentEngine = false;
    Ref<SoundSource> Engine;
    Ref<SoundSource> Drifting;
    Ref<SoundSource> CarImpact;
    Ref<SoundSource> Passive;  ///< wind and road
    Ref<SoundSource> BoostStart;
    Ref<SoundSource> BoostLoop;
    OptionalRef<SoundSource> SpecialSound;
    std::vector<Emotion> SpecialSoundEmoji;  ///< the emotions that set the special sound off

    float EnginePitchScale = 1;
    float PassivePitchScale = 0.5f;
    float DriftingPitchScale = 1;
    int GearCount = 5;
    float GearShiftTime = 0.5f;  ///< seconds

    /// `speed` is a share of the top speed. Without gears the engine revs freely.
    void SetEngine(float speed, bool gears);
    void SetDrifitng(float amount);
    void PlayBoost(float amount);
    void PlayCarImpact();
    void PlaySpecialSound(Emotion emotion);

    int CurrentGear() const { return currentGear; }

private:
    void OnWake() override;
    void OnStart() override;

    /// Returns how far the speed lay into the gear before any shift.
    float Shift(float speed);

    float passiveBasePitch = 0.5f;
    float passiveBaseVolume = 1;
    float engineBasePitch = 0.5f;
    float engineBaseVolume = 1;
    float driftingBasePitch = 0.5f;

    float normalizedSpeed = 0;
    int currentGear = 0;
    float lastShiftTime = 0;
    float timeforSpecial = 0;
    float prevBoostAmount = 0;

    float enginePitchVelocity = 0;
    float engineVolumeVelocity = 0;
    float driftPitchVelocity = 0;
    float driftVolumeVelocity = 0;
    float boostVolumeSpeed = 0;
};

}  // namespace vt
