#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/AnimationController.h"
#include "platform/scene/Component.h"

namespace vt {

/// Plays an AnimationController on its node and those below, after the frame's steps and routines.
///
/// Each update takes one transition at most and then moves on in time, so whoever looks once a frame sees every state
/// and its end. Disabling the animator holds it where it is. Deactivating its node drops its triggers and takes it back
/// to the start, with its bools and floats kept. With nothing left to play it is not visited at all.
class Animator : public Component {
public:
    float speed = 1;  ///< not below 0
    bool unscaledTime = false;

    /// Stays set until a transition uses it. A parameter that the controller never tests has no effect.
    void Trigger(const std::string& name) { SetParameter(name, {.value = 1, .isTrigger = true}); }
    void ClearTrigger(std::string_view name) { SetParameter(name, {}); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value) { SetParameter(name, {.value = value}); }
    bool GetBool(std::string_view name) const { return ParameterNamed(name).value != 0; }

    /// Clears the parameters, gives every property back the value that it was loaded with, and enters the first state.
    void Rebind();
    /// Enters the state now. An unknown one is a logged error.
    void Play(const std::string& stateName);

    const std::string& StateName() const { return State().name; }
    bool IsIn(std::string_view stateName) const { return StateName() == stateName; }
    /// The share of the state that has played. It stops at 1, except in a loop, where it counts the rounds.
    float NormalizedTime() const;

    void OnLoaded() override { Bind(); }

private:
    VT_DESCRIBED;
    friend class AnimationSystem;

    struct Parameter {
        float value = 0;
        bool isTrigger = false;

        bool operator==(const Parameter&) const = default;
    };

    /// One of the controller's properties in this tree.
    struct Binding {
        Ref<Object> owner;
        AnimatedValue loaded;
        AnimatedValue atEntry;  ///< of the current state
    };

    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    void Wake();
    /// False when only a new parameter or state can give it more to do.
    bool Update();

    const AnimationState& State() const { return controller->States()[state]; }
    void Rewind();
    void Restore();
    void Enter(size_t next);
    void Advance(float seconds);
    void Pose();
    void SendDueEvents();

    void SetParameter(std::string_view name, Parameter parameter);
    Parameter ParameterNamed(std::string_view name) const;
    const AnimationTransition* OpenTransition() const;
    bool Holds(const AnimationTransition::Condition& condition) const;
    void Take(const AnimationTransition& transition);

    Ref<AnimationController> controller;

    std::vector<Binding> bindings;
    std::map<std::string, Parameter, std::less<>> parameters;

    size_t state = 0;
    float time = 0;  ///< seconds into the round
    int rounds = 0;  ///< that were played to their end
    size_t nextEvent = 0;
    /// Counts entries into states. Whatever an animation calls may send it elsewhere, and this is how it notices.
    uint32_t visit = 0;
    bool needsRestore = true;
    bool awake = false;
};

}  // namespace vt
