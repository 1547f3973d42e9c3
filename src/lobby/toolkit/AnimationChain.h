#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Routine.h"

namespace vt {

/// What the handles of one UIAnim share. It owns its steps, so a step may keep a plain pointer to it.
struct AnimationChain : std::enable_shared_from_this<AnimationChain> {
    std::deque<Routine> steps;  ///< the first is the current one
    std::vector<std::function<void()>> chainCancelActions;
    bool processingChain = false;
    bool cancelable = true;
    /// From now on no wait is honoured, so every step must stop looping.
    bool canceled = false;
};

}  // namespace vt
