/*
 * Turns a source's calls into voices in the mixer that refer back to it, so they follow its
 * volume, pitch and place while they play.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/Mixer.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(SoundSource, Component, sound, volume, pitch, loop, playOnEnable, muted, positional);
VT_METHODS(SoundSource, Play, PlayOnce, Stop);

void SoundSource::Play() {
    if (!IsRunning() || !sound) {
        return;
    }
    Mixer& mixer = Engine::Use<Mixer>();
    // Ends the previous run but spares the one-shots laid over it.
    mixer.Remove(
        [&](const Voice& voice) { return voice.source.Id() == Id() && voice.origin == Voice::Origin::Source; });
    mixer.Add({.origin = Voice::Origin::Source, .sound = sound, .source = this, .loop = loop});
}

void SoundSource::PlayOnce(float share) {
    if (IsRunning() && sound) {
        // The source's loop setting is not passed on, so a one-shot ends by itself.
        Engine::Use<Mixer>().Add({.origin = Voice::Origin::OneShot, .sound = sound, .source = this, .volume = share});
    }
}

void SoundSource::Stop() {
    if (Mixer* mixer = Engine::Find<Mixer>()) {
        // Matches runs and one-shots alike.
        mixer->Remove([&](const Voice& voice) { return voice.source.Id() == Id(); });
    }
}

bool SoundSource::IsPlaying() const {
    return Engine::Use<Mixer>().Has([&](const Voice& voice) { return voice.source.Id() == Id(); });
}

void SoundSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

}  // namespace vt
