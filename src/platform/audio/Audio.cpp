/*
 * Looks up sounds and playlists by name and hands them to the engine's Mixer, which holds the
 * state behind these calls. A name that is not found is logged, and then nothing is played or
 * switched. Volumes, fades, pauses and suspension pass straight through to the mixer.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/core/log/Console.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

Mixer& TheMixer() {
    return Engine::Use<Mixer>();
}

template <class T>
Ref<T> LoadOrLog(std::string_view name) {
    const Ref<T> asset = Assets::Load<T>(name);
    if (!asset) {
        Console::Error("There is no \"{}\" in {}/", name, T::kContentFolder);
    }
    return asset;
}

// The sound is looked up once, when the filter is made, and each voice is then compared with it.
// An unknown name leaves it null, which matches nothing, since Play adds no voice without a sound.
auto InstancesOf(std::string_view name) {
    return [sound = LoadOrLog<Sound>(name)](const Voice& voice) {
        return voice.origin == Voice::Origin::Named && voice.sound == sound;
    };
}

}  // namespace

void Audio::Play(std::string_view sound, const SoundOptions& options) {
    if (const Ref<Sound> found = LoadOrLog<Sound>(sound)) {
        // Set at the call, so a delayed sound counts from now and not from when it is heard.
        TheMixer().lastPlayFrame = Time::Frame();
        TheMixer().Add(
            {.sound = found, .volume = options.volume, .delay = options.delay, .position = options.position});
    }
}

void Audio::Stop(std::string_view sound) {
    TheMixer().Remove(InstancesOf(sound));
}

void Audio::StopAll() {
    TheMixer().Remove([](const Voice& voice) { return voice.origin == Voice::Origin::Named; });
}

bool Audio::IsPlaying(std::string_view sound) {
    return TheMixer().Has(InstancesOf(sound));
}

int Audio::LastPlayFrame() {
    return TheMixer().lastPlayFrame;
}

// Copies the mixer's list. Names enter it in Mixer::Begin, so a delayed sound is missing until its
// delay is over.
std::vector<std::string> Audio::RecentlyPlayed() {
    return {TheMixer().History().begin(), TheMixer().History().end()};
}

void Audio::PlayPlaylist(std::string_view playlist) {
    if (const Ref<Playlist> found = LoadOrLog<Playlist>(playlist)) {
        TheMixer().SwitchTo(*found);
    }
}

std::string Audio::CurrentPlaylist() {
    const Ref<Playlist> playlist = TheMixer().CurrentPlaylist();
    return playlist ? playlist->Name() : "";
}

void Audio::FadeMusic(float level, float seconds) {
    TheMixer().FadeMusic(level, seconds);
}

float Audio::SoundVolume() {
    return TheMixer().soundVolume;
}

void Audio::SetSoundVolume(float volume) {
    TheMixer().soundVolume = volume;
}

float Audio::MusicVolume() {
    return TheMixer().musicVolume;
}

void Audio::SetMusicVolume(float volume) {
    TheMixer().musicVolume = volume;
}

bool Audio::IsPaused() {
    return TheMixer().IsPaused();
}

void Audio::SetPaused(bool paused) {
    TheMixer().SetPaused(paused);
}

bool Audio::OpenDevice() {
    std::unique_ptr<Speaker> speaker = Speaker::Open();
    if (speaker == nullptr) {
        return false;
    }
    // Connect drops the voices that were running in silence, so only what starts after this is
    // heard.
    TheMixer().Connect(std::move(speaker));
    return true;
}

void Audio::SetSuspended(bool suspended) {
    TheMixer().SetSuspended(suspended);
}

}  // namespace vt
