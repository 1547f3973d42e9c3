/*
 * Plays a controller's states on a node. AnimationSystem calls Update on the animators that are
 * awake; this takes an open transition, moves the time on, poses the tracks and sends due events.
 * An animator with nothing left to do leaves the list until Wake adds it again. Setting a property
 * or sending an event can call back into the same animator, so Advance, Pose and SendDueEvents
 * compare `visit`, which Rewind raises, and stop once a state has been entered anew. Restore makes
 * the bindings that Enter and Pose rely on.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/log/Console.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

using Test = AnimationTransition::Condition::Test;

void CheckArgument(const AnimationEvent& event, const Method& method) {
    if (method.parameter != nullptr) {
        try {
            // The argument is read into a temporary only to find a mistake while its file and line
            // are at hand.
            reflect::ReadText(method.parameter(), method.makeArgument().get(), event.argument);
        } catch (const std::invalid_argument& error) {
            event.place.Fail(error.what());
        }
    }
}

void CheckReceiver(const AnimationEvent& event, const Node& root) {
    const Node& node = event.receiver.Follow(root, event.place);
    for (const Component* component : node.Components()) {
        const reflect::ClassType* type = reflect::FindClass(typeid(*component));
        if (const Method* method = type != nullptr ? Method::Find(*type, event.method) : nullptr) {
            // The first component that lists the method decides; later ones are not looked at.
            return CheckArgument(event, *method);
        }
    }
    event.place.Fail(fmt::format("no component of {} lists a method {}", node.Path(), event.method));
}

}  // namespace

/// Updates the animators that have something to do.
class AnimationSystem : public System {
public:
    void Add(Animator& animator) { animators.push_back(animator); }

private:
    void Animate() override {
        // The list grows meanwhile: an animator that another one switches on is posed before it is first drawn.
        for (size_t i = 0; i < animators.size(); ++i) {
            if (Animator* animator = animators[i].Get()) {
                // Stays false when Update does not complete, so such an animator leaves the list
                // as well.
                bool goesOn = false;
                animator->Guard([&] { goesOn = animator->IsRunning() && animator->Update(); });
                if (!goesOn) {
                    // The flag and the list must agree, or Wake would never add this animator
                    // again. The slot is only emptied, so the indices of the running loop stay
                    // valid.
                    animator->awake = false;
                    animators[i] = nullptr;
                }
            }
        }
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    }

    std::vector<Ref<Animator>> animators;
};

VT_CLASS(Animator, Component, controller, speed, unscaledTime);
VT_METHODS(Animator, Trigger, Play, Rebind);

// Drops all parameters and goes back to the loaded values and the first state. Bindings that were
// already made are kept.
void Animator::Rebind() {
    parameters.clear();
    Restore();
    Wake();
}

void Animator::Play(const std::string& stateName) {
    const std::optional<size_t> next = controller->FindState(stateName);
    if (!next) {
        Console::Error("The animator of {} has no state \"{}\"", GetNode().Path(), stateName);
        return;
    }

    // A pending restore has to come before the new state: the next Update would otherwise carry it
    // out and go back to the first one.
    if (needsRestore) {
        Restore();
    }
    Enter(*next);
    Wake();
}

float Animator::NormalizedTime() const {
    if (!State().loop && rounds > 0) {
        return 1;
    }
    // A loop of 2 seconds that is 0.5 seconds into its fourth round gives 3 + 0.25 = 3.25.
    return static_cast<float>(rounds) + (State().length > 0 ? time / State().length : 0);
}

void Animator::OnEnable() {
    Wake();
}

void Animator::OnDisable() {
    // Switching off only the component keeps the state and its time, and playing goes on from
    // there. When the node itself is inactive, the state and the triggers are lost but other
    // parameters stay.
    if (!GetNode().IsActiveInTree()) {
        std::erase_if(parameters, [](const auto& entry) { return entry.second.isTrigger; });
        state = 0;
        Rewind();
        needsRestore = true;
    }
}

void Animator::Bind() {
    // Collected apart and moved in at the end, so that a failure halfway leaves no partial
    // bindings and the next Restore tries again.
    std::vector<Binding> found;
    for (const AnimatedProperty& property : controller->Properties()) {
        Object& owner = property.FindOwner(GetNode());
        found.push_back({.owner = owner, .loaded = property.Get(owner)});
    }
    for (const AnimationState& each : controller->States()) {
        for (const AnimationEvent& event : each.events) {
            CheckReceiver(event, GetNode());
        }
    }
    bindings = std::move(found);
}

void Animator::Wake() {
    // Without the flag an animator could stand in the list twice and be updated twice.
    if (IsRunning() && !awake) {
        awake = true;
        Engine::Use<AnimationSystem>().Add(*this);
    }
}

bool Animator::Update() {
    if (needsRestore) {
        Restore();
    }
    if (const AnimationTransition* transition = OpenTransition()) {
        Take(*transition);
    }
    // Asked again, because the setters called by Restore or Take may have switched this animator
    // off. A state that has ended without looping no longer advances.
    if (IsRunning() && (State().loop || rounds == 0)) {
        Advance(std::max(speed, 0.0f) * (unscaledTime ? Time::RealDelta() : Time::Delta()));
    }
    // Transitions depend only on parameters and finished rounds. With no round running and none
    // open, nothing can change until a parameter is set or a state is played, and both call Wake.
    return State().loop || rounds == 0 || OpenTransition() != nullptr;
}

void Animator::Rewind() {
    time = 0;
    rounds = 0;
    nextEvent = 0;
    // Entering the same state again also counts as a new visit, which comparing `state` would not
    // show.
    ++visit;
}

void Animator::Restore() {
    // There is one binding for each property, so differing sizes mean that they have yet to be
    // made.
    if (bindings.size() != controller->Properties().size()) {
        Bind();
    }

    // What the first state sets is left to it, so that no node is switched on only to be switched off again.
    const std::vector<AnimationTrack>& firstTracks = controller->States().front().tracks;
    // Cleared before any setter runs, so that an OnDisable caused by one can ask for another
    // restore.
    needsRestore = false;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const auto track = std::ranges::find(firstTracks, i, &AnimationTrack::property);
        // A first key at 0 sets the property at once, so restoring it is left out. With a first
        // key at 0.5 the track starts from the value found at entry, which must then be the loaded
        // one.
        if (Object* owner = bindings[i].owner.Get(); owner && (track == firstTracks.end() || track->keys[0].time > 0)) {
            controller->Properties()[i].Set(*owner, bindings[i].loaded);
        }
    }
    Enter(0);
}

void Animator::Enter(size_t next) {
    state = next;
    Rewind();
    // All entry values are read before Pose writes any. They may lie midway through the previous
    // state, and a track with a later first key moves on from there without a jump.
    for (const AnimationTrack& track : State().tracks) {
        Binding& binding = bindings[track.property];
        if (binding.owner) {
            binding.atEntry = controller->Properties()[track.property].Get(*binding.owner);
        }
    }
    Pose();
}

void Animator::Advance(float seconds) {
    const AnimationState& playing = State();
    const uint32_t thisVisit = visit;
    time += seconds;

    // With a length of 2, a time of 1.5 and a step of 3, the time is 4.5, then 2.5, then 0.5, and
    // two rounds are added. Events left in each round are sent before it closes, so a long step
    // skips none.
    while (playing.loop && time >= playing.length) {
        SendDueEvents();
        if (visit != thisVisit) {
            return;
        }
        time -= playing.length;
        nextEvent = 0;
        ++rounds;
    }
    if (time >= playing.length) {
        // For a state without a loop this only marks the end. The time is not cut back, since a
        // track keeps its last value beyond its last key.
        rounds = 1;
    }

    // The pose comes before the events, so that their receivers find the properties as they are at
    // this time.
    Pose();
    if (visit == thisVisit) {
        SendDueEvents();
    }
}

void Animator::Pose() {
    const uint32_t thisVisit = visit;
    for (const AnimationTrack& track : State().tracks) {
        const Binding& binding = bindings[track.property];
        if (binding.owner && visit == thisVisit) {
            controller->Properties()[track.property].Set(*binding.owner, track.At(time, binding.atEntry));
        }
    }
}

void Animator::SendDueEvents() {
    const std::vector<AnimationEvent>& events = State().events;
    const uint32_t thisVisit = visit;
    while (visit == thisVisit && IsAlive() && nextEvent < events.size() && events[nextEvent].time <= time) {
        // The index moves on before the call. A method that plays another state resets it to 0,
        // and an increment afterwards would skip that state's first event.
        const AnimationEvent& event = events[nextEvent++];
        // Bind has checked the receiver, but the node may be gone by now; the event is then passed
        // over.
        if (const Ref<Node> receiver = GetNode().Find(event.receiver.path)) {
            SendMessage(*receiver, event.method, event.argument);
        }
    }
}

void Animator::SetParameter(std::string_view name, Parameter parameter) {
    // Setting a parameter to the value it already has does not wake a sleeping animator.
    if (ParameterNamed(name) != parameter) {
        parameters[std::string(name)] = parameter;
        Wake();
    }
}

Animator::Parameter Animator::ParameterNamed(std::string_view name) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : Parameter();
}

const AnimationTransition* Animator::OpenTransition() const {
    const auto isOpen = [&](const AnimationTransition& transition) {
        return std::ranges::all_of(transition.conditions, [&](const auto& condition) { return Holds(condition); });
    };
    const auto isTrigger = [&](const auto& condition) { return ParameterNamed(condition.parameter).isTrigger; };

    for (const AnimationTransition& transition : controller->TransitionsFromAnyState()) {
        // A trigger may restart the current state. A bool that stays set would do so for ever.
        if (isOpen(transition) &&
            (transition.target != state || std::ranges::any_of(transition.conditions, isTrigger))) {
            return &transition;
        }
    }
    // The state's own transitions count only when none from any state is open.
    const auto own = std::ranges::find_if(State().transitions, isOpen);
    return own != State().transitions.end() ? &*own : nullptr;
}

bool Animator::Holds(const AnimationTransition::Condition& condition) const {
    const float value = ParameterNamed(condition.parameter).value;
    switch (condition.test) {
        case Test::Set:
            return value != 0;
        case Test::Clear:
            return value == 0;
        case Test::Above:
            return value > condition.limit;
        case Test::Below:
            return value < condition.limit;
        case Test::StateEnded:
            // In a loop this holds from the end of the first round onwards, not just at the moment
            // a round closes.
            return rounds > 0;
    }
    return false;
}

void Animator::Take(const AnimationTransition& transition) {
    for (const AnimationTransition::Condition& condition : transition.conditions) {
        if (ParameterNamed(condition.parameter).isTrigger) {
            // Used up before the next state is entered, or the same trigger would open the
            // transition again. Triggers that this transition does not name stay set for others.
            parameters.erase(condition.parameter);
        }
    }
    Enter(transition.target);
}

}  // namespace vt
