#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Types.h"

namespace vt {

struct SoundOptions {
    float volume = 1;
    float delay = 0;  ///< real seconds
    /// A place in the world, heard from the camera tagged "MainCamera". Without one the sound is in the middle.
    std::optional<Vec3> position;
};

/// Plays the sounds and playlists of the content by name. An unknown name is a logged error.
/// Until the host opens a device, everything takes its course in silence.
///
///     Audio::Play("Ring", {.volume = 2.5f, .position = place});
class Audio {
public:
    static void Play(std::string_view sound, const SoundOptions& options = {});
    /// Ends every playing or delayed instance of the sound.
    static void Stop(std::string_view sound);
    /// Ends everything that Play began. Music and sound sources go on.
    static void StopAll();
    static bool IsPlaying(std::string_view sound);

    /// The frame of the last Play, or 0.
    static int LastPlayFrame();
    /// The names of the sounds and tracks that began last, oldest first, from any origin.
    static std::vector<std::string> RecentlyPlayed();

    /// Crosses over to the playlist's next track. A playlist that is playing, and was not faded out, just goes on.
    static void PlayPlaylist(std::string_view playlist);
    /// Empty before the first.
    static std::string CurrentPlaylist();
    /// Moves the level of the playing track, which the music volume then scales.
    static void FadeMusic(float level, float seconds);

    /// The player's two volumes, where 0 mutes. That of sounds covers sound sources too.
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    /// Holds sounds, sources and music where they are.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// For the host. False when the machine has no sound device.
    static bool OpenDevice();
    /// For the host, while it runs no frames. It leaves the game's own pause as it is.
    static void SetSuspended(bool suspended);
};

}  // namespace vt
