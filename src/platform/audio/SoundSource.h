#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace vt {

/// A sound that belongs to a node, and whose volume and pitch may change while it plays, as an engine's do.
/// It plays only while it is running; disabling it ends all that it has begun.
class SoundSource : public Component {
public:
    Ref<Sound> sound;
    float volume = 1;  ///< heard up to 1
    float pitch = 1;   ///< 2 is an octave up, and twice as fast
    bool loop = false;
    bool playOnEnable = false;
    bool muted = false;
    bool positional = false;  ///< heard from where the node is

    /// Starts the sound from its beginning.
    void Play();
    /// Plays the sound once, over whatever is playing, at this share of the source's volume.
    void PlayOnce(float share = 1);
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace vt
