/*
 * Turns a car's speed, drift and boost into the volumes and pitches of looping sounds, and fires
 * one-shot sounds for boosts, impacts and emotions. OnWake records the levels set on the sources
 * as bases and then mutes the loops, so later calls build on those bases. SetEngine, SetDrifitng
 * and PlayBoost advance their dampers by one frame's time per call, so they need a call each
 * frame. SetEngine also stores the speed from which SetDrifitng takes its pitch.
 */
#include "car/presentation/CarAudio.h"

#include <algorithm>
#include <cmath>

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

constexpr float kPitchSmoothSeconds = 0.3f;
constexpr float kSmoothSeconds = 0.2f;
constexpr float kShortestShiftSeconds = 0.05f;
// Positions within a gear, where 1 is its nominal top.
constexpr float kShiftUpAt = 1.5f;
// An upshift just past 1.5 lands just past 0.5 in the next gear, well clear of this mark, so a
// shift does not undo itself.
constexpr float kShiftDownAt = 0.2f;
// The share of the engine's pitch that follows the gear; the rest follows the speed.
constexpr float kGearPitchShare = 0.25f;
constexpr float kBoostLoopVolume = 0.7f;

}  // namespace

VT_CLASS(CarAudio, Component, SilentEngine, Engine, Drifting, CarImpact, Passive, BoostStart, BoostLoop, SpecialSound,
         SpecialSoundEmoji, EnginePitchScale, PassivePitchScale, DriftingPitchScale, GearCount, GearShiftTime);

void CarAudio::OnWake() {
    passiveBasePitch = Passive->pitch;
    passiveBaseVolume = Passive->volume;
    engineBasePitch = Engine->pitch;
    engineBaseVolume = Engine->volume;
    driftingBasePitch = Drifting->pitch;

    // This has to follow the reads above, or the base volumes would be recorded as 0.
    Drifting->volume = Engine->volume = Passive->volume = BoostLoop->volume = 0;
    BoostStart->pitch = 1;
    // SetEngine divides by this time, so a setting of 0 must not get through.
    GearShiftTime = std::max(GearShiftTime, kShortestShiftSeconds);
}

void CarAudio::OnStart() {
    if (Game::gamePlayer && !Game::gamePlayer->SoundOn) {
        CarImpact->SetEnabled(false);
        return;
    }

    for (const Ref<SoundSource>& source : {Engine, Drifting, CarImpact, Passive, BoostStart, BoostLoop}) {
        source->SetEnabled(true);
    }
    if (SpecialSound) {
        SpecialSound->SetEnabled(true);
    }
}

void CarAudio::SetEngine(float speed, bool gears) {
    // The root needs a speed of 0 or more. It brings the wind in early: a quarter of the top speed
    // already gives half the base volume.
    Passive->volume = std::sqrt(speed) * passiveBaseVolume;
    Passive->pitch = passiveBasePitch + PassivePitchScale * speed;
    normalizedSpeed = speed;

    const float revs = gears ? Shift(speed) : speed;
    // The engine goes quiet as the clutch comes down, and swells again over the shift.
    const float sinceShift = Time::Now() - lastShiftTime;
    const float volume = gears ? engineBaseVolume * Lerp(0.5f, 1.0f, sinceShift / GearShiftTime) : speed;
    // The test comes after Shift, so CurrentGear keeps following the speed even when the engine is
    // silent.
    if (SilentEngine) {
        Engine->volume = 0;
        return;
    }

    // At speed 0.5 and revs 1.2 the scale is multiplied by 1.2 * 0.25 + 0.5 * 0.75 = 0.675.
    const float pitch = engineBasePitch + EnginePitchScale * (Clamp(revs, 0, kShiftUpAt) * kGearPitchShare +
                                                              speed * (1 - kGearPitchShare));
    Engine->pitch = Damp(Engine->pitch, pitch, enginePitchVelocity, kPitchSmoothSeconds, Time::Delta());
    Engine->volume = Damp(Engine->volume, volume, engineVolumeVelocity, kSmoothSeconds, Time::Delta());
}

// With 5 gears a step is 0.2 of the top speed. In gear 1 a speed of 0.52 gives revs of 2.6 - 1 =
// 1.6, which shifts up, and the next call finds 0.6 in gear 2. A new shift has to wait until
// GearShiftTime has passed since the last.
float CarAudio::Shift(float speed) {
    const float gearStep = 1.0f / static_cast<float>(std::max(1, GearCount));
    const float revs = speed / gearStep - static_cast<float>(currentGear);
    const bool shiftsUp = revs > kShiftUpAt && currentGear < GearCount - 1;

    if (Time::Now() - lastShiftTime > GearShiftTime && (shiftsUp || revs < kShiftDownAt)) {
        currentGear = shiftsUp ? currentGear + 1 : 0;
        lastShiftTime = Time::Now();
    }
    return revs;
}

void CarAudio::SetDrifitng(float amount) {
    const float pitch = driftingBasePitch + normalizedSpeed * DriftingPitchScale;
    Drifting->volume = Damp(Drifting->volume, amount, driftVolumeVelocity, kSmoothSeconds, Time::Delta());
    Drifting->pitch = Damp(Drifting->pitch, pitch, driftPitchVelocity, kSmoothSeconds, Time::Delta());
}

void CarAudio::PlayBoost(float amount) {
    // The exchange stores the new amount on every call, so the start sound plays on the step from
    // nothing to some boost and not while the boost lasts.
    if (std::exchange(prevBoostAmount, amount) <= 0 && amount > 0 && BoostStart->IsRunning()) {
        BoostStart->PlayOnce();
    }
    if (amount > 0 && !BoostLoop->IsPlaying()) {
        BoostLoop->Play();
    }

    BoostLoop->volume =
        kBoostLoopVolume * Damp(BoostLoop->volume, amount, boostVolumeSpeed, kSmoothSeconds, Time::Delta());
    BoostLoop->pitch = std::min(2.0f, 0.3f + 0.1f * amount);
    if (BoostLoop->volume <= 0) {
        BoostLoop->Stop();
    }
}

void CarAudio::PlayCarImpact() {
    CarImpact->pitch = Random::Float(0.9f, 1.1f);
    if (CarImpact->IsRunning()) {
        CarImpact->PlayOnce();
    }
}

void CarAudio::PlaySpecialSound(Emotion emotion) {
    if (!SpecialSound || std::ranges::count(SpecialSoundEmoji, emotion) == 0 || Time::Now() < timeforSpecial) {
        return;
    }

    if (SpecialSound->IsRunning()) {
        SpecialSound->PlayOnce();
    }
    // Holds back further requests until this playing has had time to end, so emotions in quick
    // succession do not stack the sound.
    timeforSpecial = Time::Now() + SpecialSound->sound->Length();
}

}  // namespace vt
