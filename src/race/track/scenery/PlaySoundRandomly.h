#pragma once

#include "platform/audio/SoundSource.h"

namespace vt {

/// An ambient sound that comes again and again, after pauses and at pitches that vary.
class PlaySoundRandomly final : public Component {
public:
    using Requires = SoundSource;

    float MinPause = 0;  ///< seconds
    float MaxPause = 0;
    float MinPitch = 1;
    float MaxPitch = 1;

private:
    void OnEnable() override;
    Routine PlayForever() const;
};

}  // namespace vt
