#pragma once

#include <memory>

#include "platform/scene/Routine.h"

namespace vt {

class Component;

/// Starts a routine and tells by its heartbeat whether it is under way. However the routine comes to stop, the task
/// turns inactive within a few frames; so does one that sits in a long wait.
class WatchedTask {
public:
    /// A task that has never run.
    WatchedTask() = default;
    WatchedTask(Routine routine, Component& owner);

    bool IsActive() const;
    void Register(RoutineHandle handle) { routineHandle = std::move(handle); }
    void Cancel() const { routineHandle.Stop(); }

private:
    static constexpr int kNeverStepped = -10;

    std::shared_ptr<int> lastFrame = std::make_shared<int>(kNeverStepped);
    RoutineHandle routineHandle;
};

}  // namespace vt
