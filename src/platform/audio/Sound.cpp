/*
 * Loads sounds and playlists from the content.
 */
#include "platform/audio/Sound.h"

#include <fmt/format.h>

#include "platform/audio/Wave.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/content/Content.h"

namespace vt {

VT_CLASS(Sound, Asset);
VT_CLASS(Playlist, Asset, tracks, crossFade);

void Sound::ReadFile(std::string_view fileKey) {
    key = fileKey;
    // The file's size alone gives the length, so loading decodes no samples.
    length = Wave::SecondsIn(std::filesystem::file_size(Content::PathOf(key)));
}

std::vector<int16_t> Sound::ReadSamples() const {
    return Wave::Decode(AsBytes(Content::ReadBytes(key)));
}

void Playlist::OnLoaded() {
    // TakeNextTrack divides by the number of tracks, so an empty list must not get past loading.
    if (tracks.empty()) {
        throw ContentError(fmt::format("The playlist \"{}\" has no tracks", Name()));
    }
}

}  // namespace vt
