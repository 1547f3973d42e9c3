/*
 * Keeps a component's callbacks in step with its own switch and its node's activity. SetEnabled,
 * the node and Dispose all go through FollowActivity, which compares the wanted state with
 * `running` and acts only on a difference.
 */
#include "platform/scene/Component.h"

#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Scheduler.h"

namespace vt {

VT_CLASS(Component, Object, (enabled, kUnstored));

void Component::SetEnabled(bool value) {
    enabled = value;
    FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsActiveInTree() || ObjectTable::IsDisposing(*this)) {
        Console::Warning("{} ({}): a routine cannot start on an inactive object", node->Path(), TypeName());
        return {};
    }
    return Scheduler::Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
    // Emptied before the first Stop, so a change to `routines` during the loop cannot disturb it.
    for (const RoutineHandle& routine : std::exchange(routines, {})) {
        routine.Stop();
    }
}

void Component::RunStep(Step step) {
    switch (step) {
        case kPhysicsStep:
            return OnPhysicsStep();
        case kFrameStep:
            return OnFrame();
        case kLateStep:
            return OnLateFrame();
    }
}

void Component::FollowActivity() {
    const auto isActive = [this] { return node->IsActiveInTree() && !ObjectTable::IsDisposing(*this); };

    if (!woken && isActive()) {
        // While `waking` is set, a SetEnabled call inside OnWake only records the switch; OnEnable
        // waits until OnWake has returned.
        woken = waking = true;
        Guard([this] { OnWake(); });
        waking = false;
    }

    // Activity is asked again, because OnWake may have deactivated the node.
    const bool shouldRun = enabled && !waking && isActive();
    if (running == shouldRun) {
        return;
    }

    // Set before the callback, so a nested call from OnEnable or OnDisable compares with the new
    // state.
    running = shouldRun;
    ++enabling;
    if (running) {
        Scheduler::Enlist(*this);
        Guard([this] { OnEnable(); });
    } else {
        Guard([this] { OnDisable(); });
    }
}

void Component::Dispose() {
    StopAllRoutines();
    FollowActivity();
    if (woken) {
        Guard([this] { OnDestroy(); });
    }

    std::erase(node->components, this);
    Object::Dispose();
}

void Component::ReportFailure(const std::exception& error) const {
    Console::Error("{} ({}): {}", node->Path(), TypeName(), error.what());
}

}  // namespace vt
