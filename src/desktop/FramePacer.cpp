#include "desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vt {

float FramePacer::WaitForFrame(int framesPerSecond) {
    using namespace std::chrono_literals;
    constexpr int kDefaultFramesPerSecond = 60;
    const auto period = Clock::duration(1s) / (framesPerSecond > 0 ? framesPerSecond : kDefaultFramesPerSecond);

    // Counting from when the last frame was due keeps the rate exact. A late frame is not made up for by a burst.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace vt
