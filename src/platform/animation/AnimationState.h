#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimatedProperty.h"
#include "platform/core/math/Easing.h"

namespace vt {

/// The course of one property through a state.
struct AnimationTrack {
    struct Key {
        float time = 0;  ///< seconds
        AnimatedValue value;
        /// The pace of the way to this key. None holds the previous value until then.
        std::optional<Easing> easing = Easing::Linear;
    };

    size_t property = 0;    ///< among the controller's
    std::vector<Key> keys;  ///< at least one, in order of time

    /// Before its first key, a track comes from `entry`: the value that the state found.
    AnimatedValue At(float time, const AnimatedValue& entry) const;
};

/// A call of a listed method at a moment of a state.
struct AnimationEvent {
    float time = 0;  ///< seconds
    NodeAddress receiver;
    std::string method;
    std::string argument;
    Yaml place;
};

struct AnimationTransition {
    struct Condition {
        enum class Test { Set, Clear, Above, Below, StateEnded };

        Test test = Test::Set;
        std::string parameter;
        float limit = 0;
    };

    std::vector<Condition> conditions;  ///< all must hold
    size_t target = 0;                  ///< among the controller's states
};

struct AnimationState {
    std::string name;
    float length = 0;  ///< seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  ///< in order of time
    std::vector<AnimationTransition> transitions;
};

}  // namespace vt
