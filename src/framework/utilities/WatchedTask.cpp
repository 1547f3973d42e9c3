/*
 * Runs a routine inside a wrapper that notes the frame of each step that leaves it unfinished.
 */
#include "framework/utilities/WatchedTask.h"

#include <cstdlib>

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

constexpr int kSilentFrames = 5;

Routine Watch(Routine routine, std::shared_ptr<int> lastFrame) {
    while (routine.Step()) {
        *lastFrame = Time::Frame();
        co_await routine.CurrentWait();
    }
}

}  // namespace

WatchedTask::WatchedTask(Routine routine, Component& owner)
    : routineHandle(owner.StartRoutine(Watch(std::move(routine), lastFrame))) {}

bool WatchedTask::IsActive() const {
    // After a step in frame 100, frames up to 104 count as active, and 105 does not.
    return std::abs(Time::Frame() - *lastFrame) < kSilentFrames;
}

}  // namespace vt
