#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/audio/Speaker.h"
#include "platform/core/FunctionRef.h"
#include "platform/scene/Engine.h"

namespace vt {

class SoundSource;

/// One playing instance of a sound.
struct Voice {
    enum class Origin {
        Named,
        Source,   ///< the run of a source's own sound
        OneShot,  ///< laid over that run
        Music,
        OldMusic,  ///< ends when it has faded out
    };

    Origin origin = Origin::Named;
    Ref<Sound> sound;
    Ref<SoundSource> source;  ///< gives the pitch, the place and a further volume
    bool loop = false;
    float volume = 1;
    float delay = 0;  ///< seconds left before it begins
    std::optional<Vec3> position;

    float fadeTarget = 0;
    float fadeLeft = 0;  ///< seconds

    float played = 0;  ///< seconds of the recording
    std::unique_ptr<Speaker::Channel> channel;
};

/// What stands behind Audio and SoundSource: it keeps the voices on real time, and tells the speaker, if there is one,
/// how each is heard.
class Mixer : public System {
public:
    using Filter = FunctionRef<bool(const Voice&)>;

    float soundVolume = 1;
    float musicVolume = 1;
    int lastPlayFrame = 0;

    void Connect(std::unique_ptr<Speaker> output);

    void Add(Voice voice);
    void Remove(Filter filter);
    bool Has(Filter filter) const;
    const std::deque<std::string>& History() const { return history; }

    void SwitchTo(Playlist& next);
    Ref<Playlist> CurrentPlaylist() const { return playlist; }
    void FadeMusic(float level, float seconds);

    bool IsPaused() const { return paused; }
    void SetPaused(bool value);
    void SetSuspended(bool value);

private:
    /// Runs when everything has its final place for the frame.
    void Draw() override;

    void Begin(Voice& voice);
    void Advance(Voice& voice, float seconds);
    void TellSpeaker();
    Voice* Music();

    std::unique_ptr<Speaker> speaker;
    std::vector<Voice> voices;
    std::deque<std::string> history;
    Ref<Playlist> playlist;
    bool paused = false;
    bool suspended = false;
};

}  // namespace vt
