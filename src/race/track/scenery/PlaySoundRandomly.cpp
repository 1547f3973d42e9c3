#include "race/track/scenery/PlaySoundRandomly.h"

#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(PlaySoundRandomly, Component, MinPause, MaxPause, MinPitch, MaxPitch);

void PlaySoundRandomly::OnEnable() {
    StopAllRoutines();
    StartRoutine(PlayForever());
}

// The draws are the game's own, so that the sounds of a race leave the draws of its opponent and traffic as they are.
Routine PlaySoundRandomly::PlayForever() const {
    const Ref<SoundSource> source = GetNode().Get<SoundSource>();
    while (true) {
        co_await Seconds(Game::RandomRange(MinPause, MaxPause));
        source->pitch = Game::RandomRange(MinPitch, MaxPitch);
        source->PlayOnce();
    }
}

}  // namespace vt
