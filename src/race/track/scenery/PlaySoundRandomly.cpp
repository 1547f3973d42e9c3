#include "race/track/scenery/PlaySoundRandomly.h"

#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(PlaySoundRandomly, Component, MinPause, MaxPause, MinPitch, MaxPitch);

void PlaySoundRandomly::OnEnable() {
    StopAllRoutines();
    StartRoutine(PlayForever());
}

Routine PlaySoundRandomly::PlayForever() const {
    const Ref<SoundSource> source = GetNode().Get<SoundSource>();
    while (true) {
        co_await Seconds(Random::Float(MinPause, MaxPause));
        source->pitch = Random::Float(MinPitch, MaxPitch);
        source->PlayOnce();
    }
}

}  // namespace vt
