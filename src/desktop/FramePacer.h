#pragma once

#include <chrono>

namespace vt {

/// Keeps a loop to a frame rate, and measures its frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    /// A rate of 0 or less asks for the default.
    float WaitForFrame(int framesPerSecond);

    /// Forgets the time that has passed, which the app spent in the background.
    void Restart() { *this = {}; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace vt
