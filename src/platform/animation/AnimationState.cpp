/*
 * Finds a track's value at a given time by blending from the previous key, or the entry value, to
 * the next.
 */
#include "platform/animation/AnimationState.h"

#include <algorithm>

namespace vt {

AnimatedValue AnimationTrack::At(float time, const AnimatedValue& entry) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) {
        return keys.back().value;
    }

    const bool isFirst = next == keys.begin();
    const AnimatedValue& from = isFirst ? entry : next[-1].value;
    const float fromTime = isFirst ? 0 : next[-1].time;
    if (!next->easing || !std::holds_alternative<Vec4>(from)) {
        return from;
    }
    // The next key is strictly later than `time`, so the divisor is above 0. Between keys at 1 and
    // 3, time 1.5 gives 0.25.
    const float share = Ease(*next->easing, (time - fromTime) / (next->time - fromTime));
    return glm::mix(std::get<Vec4>(from), std::get<Vec4>(next->value), share);
}

}  // namespace vt
