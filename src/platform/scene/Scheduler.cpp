/*
 * Runs component steps and routines in turn. An enlisted component waits among the newcomers until
 * the next RunSteps admits it, calls OnStart if it has not started yet, and files it by order in a
 * list for each step it has. A routine takes its first step inside Start and goes on when
 * ResumeRoutines finds its wait over. Outdated entries and stopped routines are dropped by the
 * walks themselves.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace vt {
namespace {

/// Disabling a component does not search the lists: it outdates the component's entries, and the next walk drops them.
struct Entry {
    Ref<Component> component;
    // The component's own value at the time of enlisting; once the two differ, this entry is
    // outdated.
    uint32_t enabling;
    int order;
};

std::vector<Entry> newcomers;
std::array<std::vector<Entry>, 3> stepLists;
std::vector<std::shared_ptr<RunningRoutine>> routines;

bool IsDue(const Wait& wait, Scheduler::Moment moment) {
    switch (wait.kind) {
        case Wait::Kind::EndOfFrame:
            return moment == Scheduler::Moment::EndOfFrame;
        default:
            return moment == Scheduler::Moment::Frame && wait.IsOver();
    }
}

/// A wait's condition is the game's code too: it may throw, or stop the very routine that waits.
template <class Due>
void Resume(RunningRoutine& running, Due due) {
    bool goesOn = false;
    running.stepping = true;
    // A wait that is not over gives true, which keeps the routine. An exception that Guard catches
    // leaves goesOn false, so the routine is stopped below.
    running.owner->Guard([&] { goesOn = !due() || running.stopped || running.routine.Step(); });
    running.stepping = false;

    if (!goesOn || running.stopped) {
        running.Stop();
    }
}

}  // namespace

void RunningRoutine::Stop() {
    stopped = true;
    // The routine must not be destroyed in the middle of its own step. Resume calls Stop again
    // once the step has returned, and that call frees it.
    if (!stepping) {
        routine = {};
    }
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) {
        routine->Stop();
    }
}

void Scheduler::Enlist(Component& component) {
    newcomers.push_back({component, component.enabling, component.StepOrder()});
}

void Scheduler::AdmitNewcomers() {
    // An OnStart may enable further components.
    while (!newcomers.empty()) {
        std::vector<Entry> arrived = std::exchange(newcomers, {});
        std::ranges::stable_sort(arrived, {}, &Entry::order);

        for (const Entry& entry : arrived) {
            Component* component = entry.component.Get();
            if (component == nullptr || component->enabling != entry.enabling) {
                continue;
            }

            // The flag is set before the call, so OnStart does not run again if it disables and
            // enables its own component.
            if (!std::exchange(component->started, true)) {
                component->Guard([&] { component->OnStart(); });
            }
            for (size_t step = 0; step < stepLists.size(); ++step) {
                if (component->hasStep[step]) {
                    auto& list = stepLists[step];
                    // Goes behind its equals, so ties keep their order of arrival: a new 0 among
                    // 0, 0, 5 lands at index 2.
                    list.insert(std::ranges::upper_bound(list, entry.order, {}, &Entry::order), entry);
                }
            }
        }
    }
}

void Scheduler::RunSteps(Component::Step step) {
    AdmitNewcomers();

    std::vector<Entry>& list = stepLists[step];
    size_t kept = 0;
    for (const Entry entry : list) {
        Component* component = entry.component.Get();
        if (component == nullptr || component->enabling != entry.enabling) {
            continue;
        }

        component->Guard([&] { component->RunStep(step); });
        if (component->hasStep[step]) {
            // Kept entries move down over dropped ones: of A, B, C with B outdated, A stays at 0,
            // C moves to 1 and the list shrinks to 2.
            list[kept++] = entry;
        }
    }
    list.resize(kept);
}

RoutineHandle Scheduler::Start(Routine routine, Component& owner) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), &owner);
    const RoutineHandle handle(running);

    // The owner knows the routine before its first step, which may already deactivate that owner.
    std::erase_if(owner.routines, [](const RoutineHandle& other) { return other.IsDone(); });
    owner.routines.push_back(handle);

    Resume(*running, [] { return true; });
    if (!running->stopped) {
        routines.push_back(running);
    }
    return handle;
}

void Scheduler::ResumeRoutines(Moment moment) {
    // Routines started during the walk have just taken their first step in Start, so they wait for
    // the next call.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.stopped) {
            Resume(running, [&] { return IsDue(running.routine.CurrentWait(), moment); });
        }
    }
    std::erase_if(routines, [](const auto& running) { return running->stopped; });
}

void Scheduler::Clear() {
    newcomers.clear();
    stepLists = {};
    routines.clear();
}

}  // namespace vt
