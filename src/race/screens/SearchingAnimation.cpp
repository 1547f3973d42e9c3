/*
 * Advances a looping sprite animation by elapsed time and recolours the icon whenever the frame
 * index drops back.
 */
#include "race/screens/SearchingAnimation.h"

#include "framework/utilities/SpriteSet.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(SearchingAnimation, Component, Icon, Anim, Fps, colors);

void SearchingAnimation::OnFrame() {
    const int frames = static_cast<int>(Anim->Set.size());
    animFrame = Repeat(animFrame + Fps * Time::Delta(), static_cast<float>(frames));

    // Rounding can reach the frame count: with 8 frames, 7.6 gives 8, which is clamped to 7.
    const int frame = Clamp(RoundToInt(animFrame), 0, frames - 1);
    // prevFrame starts at 1000, so the first call also picks a colour.
    if (frame < prevFrame) {
        ChangeColor();
    }
    Icon->SetSprite(Anim->Get(frame));
    prevFrame = frame;
}

void SearchingAnimation::ChangeColor() {
    const int count = static_cast<int>(colors.size());
    const int drawn = Random::Int(0, count);
    // A repeated colour moves on to the next; with a single colour it stays the same.
    prevColor = drawn == prevColor ? (drawn + 1) % count : drawn;
    Icon->SetColor(colors.at(prevColor));
}

}  // namespace vt
