/*
 * Keeps the voices in one list and, unless paused or suspended, moves them on by real time in each
 * Draw, drops those that have ended and tells the speaker how the rest are heard. Add starts a
 * voice at once or leaves it to wait out its delay in Advance. A voice without a channel runs by
 * the clock alone, so it also ends when there is no device.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

#include "platform/audio/SoundSource.h"
#include "platform/core/math/Scalar.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

using Origin = Voice::Origin;

constexpr size_t kHistoryLength = 64;
constexpr std::string_view kListenerTag = "MainCamera";
constexpr float kLowestPitch = 0.01f;

// The floor keeps a voice moving: a source pitch of 0 becomes 0.01, at which one second of
// recording takes 100.
float PitchOf(const Voice& voice) {
    return voice.source ? std::max(voice.source->pitch, kLowestPitch) : 1;
}

float GainOf(const Voice& voice) {
    const SoundSource* source = voice.source.Get();
    if (source == nullptr) {
        return voice.volume;
    }
    // Only the source's own volume is clamped: a share of 2 at a source volume of 0.5 gives 1.
    return source->muted ? 0 : voice.volume * Clamp01(source->volume);
}

Vec3 OffsetOf(const Voice& voice, const Camera* listener) {
    const bool followsSource = voice.source && voice.source->positional;
    const std::optional<Vec3> place = followsSource ? voice.source->GetNode().Position() : voice.position;
    if (!place || listener == nullptr) {
        return {};
    }
    return listener->GetNode().DirectionToLocal(*place - listener->GetNode().Position());
}

void Fade(Voice& voice, float target, float seconds) {
    voice.fadeTarget = target;
    voice.fadeLeft = seconds;
    // Advance moves the volume only while time is left, so a fade of no length must land here.
    if (seconds <= 0) {
        voice.volume = target;
    }
}

bool HasEnded(const Voice& voice) {
    if (voice.origin == Origin::OldMusic) {
        return voice.fadeLeft <= 0;
    }
    // The device knows best: after a long frame the clock would cut off a sound that has only just begun.
    return voice.channel != nullptr ? voice.channel->HasEnded() : !voice.loop && voice.played >= voice.sound->Length();
}

}  // namespace

void Mixer::Connect(std::unique_ptr<Speaker> output) {
    // The voices own channels of the old speaker, so they go while it still exists.
    voices.clear();
    speaker = std::move(output);
}

void Mixer::Add(Voice voice) {
    if (voice.delay <= 0) {
        Begin(voice);
    }
    voices.push_back(std::move(voice));
}

void Mixer::Remove(Filter filter) {
    std::erase_if(voices, filter);
}

bool Mixer::Has(Filter filter) const {
    return std::ranges::any_of(voices, filter);
}

void Mixer::SwitchTo(Playlist& next) {
    if (Voice* music = Music()) {
        // A target of 0 means that the track was faded out; asking for its playlist again then
        // starts the next track.
        if (playlist.Get() == &next && music->fadeTarget > 0) {
            return;
        }
        // Relabelled before the new track is added, or Music would find this one first and
        // FadeMusic would raise it again.
        music->origin = Origin::OldMusic;
        Fade(*music, 0, next.crossFade);
    }

    playlist = next;
    Add({.origin = Origin::Music, .sound = next.TakeNextTrack(), .loop = true, .volume = 0});
    FadeMusic(1, next.crossFade);
}

void Mixer::FadeMusic(float level, float seconds) {
    if (Voice* music = Music()) {
        Fade(*music, level, seconds);
    }
}

void Mixer::SetPaused(bool value) {
    paused = value;
    TellSpeaker();
}

void Mixer::SetSuspended(bool value) {
    suspended = value;
    // Told at once, as the host may run no further Draw while suspended.
    TellSpeaker();
}

void Mixer::Draw() {
    if (!paused && !suspended) {
        for (Voice& voice : voices) {
            Advance(voice, Time::RealDelta());
        }
        std::erase_if(voices, HasEnded);
    }
    TellSpeaker();
}

void Mixer::Begin(Voice& voice) {
    history.push_back(voice.sound->Name());
    if (history.size() > kHistoryLength) {
        history.pop_front();
    }
    if (speaker != nullptr) {
        voice.channel = speaker->Prepare(*voice.sound, voice.loop);
    }
}

void Mixer::Advance(Voice& voice, float seconds) {
    if (voice.delay > 0) {
        voice.delay -= seconds;
        // The rest of the frame is not carried over: a delay of 0.1 with frames of 0.04 ends in
        // the third, and the sound starts there from 0.
        if (voice.delay <= 0) {
            Begin(voice);
        }
        return;
    }

    voice.played += seconds * PitchOf(voice);
    if (voice.fadeLeft > 0) {
        // Dividing by the time still left gives a straight line: from 0 to 1 in 0.8 s with frames
        // of 0.2 s, the shares 1/4, 1/3, 1/2 and 1 lead to 0.25, 0.5, 0.75 and 1.
        voice.volume = Lerp(voice.volume, voice.fadeTarget, seconds / voice.fadeLeft);
        voice.fadeLeft -= seconds;
    }
}

void Mixer::TellSpeaker() {
    if (speaker == nullptr) {
        return;
    }

    const Camera* listener = Camera::Tagged(kListenerTag).Get();
    for (const Voice& voice : voices) {
        if (voice.channel != nullptr) {
            const bool isMusic = voice.origin == Origin::Music || voice.origin == Origin::OldMusic;
            voice.channel->Apply({.gain = std::max(0.0f, GainOf(voice) * (isMusic ? musicVolume : soundVolume)),
                                  .pitch = PitchOf(voice),
                                  .offset = OffsetOf(voice, listener),
                                  .paused = paused || suspended});
        }
    }
}

// Points into the list, so the result holds only until a voice is added or removed.
Voice* Mixer::Music() {
    const auto music = std::ranges::find(voices, Origin::Music, &Voice::origin);
    return music != voices.end() ? &*music : nullptr;
}

}  // namespace vt
