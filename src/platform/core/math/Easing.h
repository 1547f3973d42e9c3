#pragma once

namespace vt {

/// The pace of a movement. "In" starts slowly and "Out" ends slowly; the cubic forms do so more strongly.
enum class Easing {
    Linear,
    Smooth,  ///< 3t² - 2t³: gentle at both ends
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,  ///< overshoots by a tenth, then settles
};

/// The share of the way that is covered after the share `t` of the time; `t` is clamped to [0, 1].
float Ease(Easing easing, float t);

}  // namespace vt
