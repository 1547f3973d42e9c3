#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/content/Assets.h"

namespace vt {

/// A recording in the form of Wave.h. The samples stay on disk until a speaker asks for them.
class Sound : public Asset {
public:
    static constexpr std::string_view kContentFolder = "sounds";

    /// Seconds, at a pitch of 1.
    float Length() const { return length; }
    std::vector<int16_t> ReadSamples() const;

    void ReadFile(std::string_view fileKey) override;

private:
    std::string key;
    float length = 0;
};

/// Music for one part of the game. Each time that it is started it takes its next track, and loops that.
class Playlist : public Asset {
public:
    static constexpr std::string_view kContentFolder = "playlists";

    std::vector<Ref<Sound>> tracks;
    float crossFade = 0.8f;  ///< seconds

    Ref<Sound> TakeNextTrack() { return tracks.at(starts++ % tracks.size()); }

    void OnLoaded() override;

private:
    size_t starts = 0;
};

}  // namespace vt
