#pragma once

#include <string>
#include <vector>

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

// Small components that let scenery move or sound when something happens.
namespace vt {

class Animator;
class Body;
class SoundSource;

/// Sets off an animation when something enters the node's trigger.
class AnimatorTrigger final : public Component, public ContactListener {
public:
    Ref<Animator> animator;
    std::string triggerName;

private:
    void OnOverlapBegin(Collider& other) override;
};

/// Gives the node's animator a new "Random", from 0 to 1, in every frame.
class PassRandomToAnimator final : public Component {
public:
    using Requires = Animator;

private:
    void OnFrame() override;
};

/// A prop that stands fast, and stops nothing, until it is touched. Then it is loose, or its replacement is.
class EnableBodyOnCollision final : public Component, public ContactListener {
public:
    OptionalRef<Node> OnHitReplacement;
    std::vector<Ref<Body>> others;  ///< come loose with it

private:
    void OnWake() override { SetLoose(false); }
    void OnOverlapBegin(Collider& other) override;

    void SetLoose(bool loose) const;
};

/// Lets an animation or a control play a sound.
class ExposeAudio final : public Component {
public:
    OptionalRef<SoundSource> Audio;

    void PlayAudio(float volume);
};

/// Mutes the node's sound source for a player who has switched sounds off.
class VolumeControl final : public Component {
private:
    void OnStart() override;
};

}  // namespace vt
