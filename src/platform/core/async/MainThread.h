#pragma once

#include <cstdint>
#include <functional>

namespace vt {

/// Carries work from worker threads over to the thread that runs the game. Work belongs to the run of the game in
/// which it was begun, and a run ends with DiscardPosted: what arrives later for an ended run is dropped, so that a
/// reply to one engine never reaches the next.
class MainThread {
public:
    using Run = uint64_t;

    /// The run that work begun now belongs to. A worker takes it on the main thread, as it starts.
    static Run CurrentRun();

    /// Queues `work` for the start of the next frame. Any thread may call this.
    static void Post(std::function<void()> work) { Post(CurrentRun(), std::move(work)); }
    static void Post(Run run, std::function<void()> work);

    /// Runs what was queued before the call, in order. An exception is logged and ends only the work that threw it.
    static void RunPosted();

    /// Drops what is queued, and ends the current run.
    static void DiscardPosted();
};

}  // namespace vt
