#pragma once

#include <optional>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// The states of an Animator and the ways between them, in the notation of docs/content.md. Animators share it.
class AnimationController : public Asset {
public:
    static constexpr std::string_view kContentFolder = "animations";

    /// At least one. An animator begins in the first.
    const std::vector<AnimationState>& States() const { return states; }
    std::optional<size_t> FindState(std::string_view stateName) const;
    const std::vector<AnimationTransition>& TransitionsFromAnyState() const { return fromAnyState; }
    /// All that any state moves.
    const std::vector<AnimatedProperty>& Properties() const { return properties; }

    void OnLoaded() override;

private:
    VT_DESCRIBED;

    void ReadState(const Yaml& source, AnimationState& state);
    AnimationTrack ReadTrack(const Yaml& source);
    std::vector<AnimationTransition> ReadTransitions(const Yaml& source) const;
    size_t StateNamedBy(const Yaml& source) const;

    Yaml writtenStates;
    Yaml writtenTransitions;

    std::vector<AnimationState> states;
    std::vector<AnimationTransition> fromAnyState;
    std::vector<AnimatedProperty> properties;
};

}  // namespace vt
