#pragma once

#include <functional>

namespace vt {

/// Carries work from worker threads over to the thread that runs the game.
class MainThread {
public:
    /// Queues `work` for the start of the next frame. Any thread may call this.
    static void Post(std::function<void()> work);

    /// Runs what was queued before the call, in order. An exception is logged and ends only the work that threw it.
    static void RunPosted();

    static void DiscardPosted();
};

}  // namespace vt
