#pragma once

#include <array>
#include <exception>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

namespace vt {

/// One ability of a node. Subclasses override the callbacks that they need; a callback that throws is logged with the
/// node's path, and the frame goes on.
///
/// A class that cannot work without another component on its node declares `using Requires = Other;`.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    /// The component's own switch. Routines go on while it is off; steps do not.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is active in the tree: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    /// Runs the routine's first step now. It ends when the node is deactivated or the component destroyed.
    /// On an inactive node nothing starts, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Runs a callback of this component, stopping any exception here.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            ReportFailure(error);
        }
    }

    /// Content or a copy has filled in the fields. The node is not in the scene yet, and may be a template.
    virtual void OnLoaded() {}
    /// Listed fields were written from outside, as an animation does.
    virtual void OnFieldsChanged() {}

protected:
    /// Once, when the node first becomes active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

    /// The component has joined its node, or that node or an ancestor has a new parent. It comes in any state, even
    /// to a template, and must not change the tree. `keep` is WorldPose only for the node that was moved that way.
    virtual void OnPlaced(Keep /*keep*/) {}

    // These three tell a running component about the tree. They take notes; they must not change the tree.
    /// The node or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// The world pose changed. It is not called again until somebody has read that pose.
    virtual void OnMoved() {}

    /// Lower numbers step earlier. Equal ones step in the order in which they were enabled.
    virtual int StepOrder() const { return 0; }

    void Dispose() final;

private:
    VT_DESCRIBED;
    friend class Engine;
    friend class Node;
    friend class Scheduler;

    enum Step { kPhysicsStep, kFrameStep, kLateStep };

    // A step that is not overridden takes the component off that step's list, so idle components cost nothing.
    // They are private so that an override cannot call them.
    virtual void OnPhysicsStep() { hasStep[kPhysicsStep] = false; }
    virtual void OnFrame() { hasStep[kFrameStep] = false; }
    /// After every frame step, routine and animation.
    virtual void OnLateFrame() { hasStep[kLateStep] = false; }

    void RunStep(Step step);
    /// Wakes, enables or disables the component, whichever its switches now ask for.
    void FollowActivity();
    void ReportFailure(const std::exception& error) const;

    Node* node = nullptr;
    std::vector<RoutineHandle> routines;
    uint32_t enabling = 0;  ///< changes whenever `running` does
    std::array<bool, 3> hasStep{true, true, true};
    bool enabled = true;
    bool woken = false;
    bool waking = false;
    bool started = false;
    bool running = false;
};

}  // namespace vt
