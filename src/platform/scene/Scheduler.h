#pragma once

#include "platform/scene/Component.h"

namespace vt {

struct RunningRoutine {
    Routine routine;
    Component* owner;
    bool stepping = false;
    bool stopped = false;

    void Stop();
};

/// Knows whose turn it is: the components that have steps, and the routines that have been started. Only the frame
/// loop and Component talk to it. Callbacks may enable, disable and destroy anything while a list is being walked.
class Scheduler {
public:
    /// The component joins the step lists, after its OnStart, when the next phase begins.
    static void Enlist(Component& component);
    static void RunSteps(Component::Step step);

    static RoutineHandle Start(Routine routine, Component& owner);

    enum class Moment { Frame, EndOfFrame };
    static void ResumeRoutines(Moment moment);

    static void Clear();

private:
    static void AdmitNewcomers();
};

}  // namespace vt
