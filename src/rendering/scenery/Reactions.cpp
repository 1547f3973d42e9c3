/*
 * Answers overlaps, frames and calls with changes to animators, bodies and sounds. The loosening
 * prop has the most state: waking makes its body kinematic and its colliders triggers, and a
 * fitting overlap undoes that or brings out a replacement, then frees the other bodies.
 */
#include "rendering/scenery/Reactions.h"

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(AnimatorTrigger, Component, animator, triggerName);
VT_CLASS(PassRandomToAnimator, Component);
VT_CLASS(EnableBodyOnCollision, Component, OnHitReplacement, others);
VT_CLASS(ExposeAudio, Component, Audio);
VT_METHODS(ExposeAudio, PlayAudio);
VT_CLASS(VolumeControl, Component);

void AnimatorTrigger::OnOverlapBegin(Collider& /*other*/) {
    animator->Trigger(triggerName);
}

void PassRandomToAnimator::OnFrame() {
    GetNode().Get<Animator>()->SetFloat("Random", Random::Fraction());
}

void EnableBodyOnCollision::OnOverlapBegin(Collider& other) {
    if (other.GetNode().Layer() == Layers::Named("Ground")) {
        return;
    }

    if (OnHitReplacement) {
        // Detached before it is activated, so that it no longer depends on this node or its
        // parents.
        OnHitReplacement->SetParent({}, Keep::WorldPose);
        OnHitReplacement->SetActive(true);
    } else if (&other.GetNode() == &GetNode()) {
        // Without a replacement, an overlap with a collider on this same node frees neither the
        // prop nor the others.
        return;
    } else {
        SetLoose(true);
    }
    for (const Ref<Body>& body : others) {
        body->SetKinematic(false);
    }
}

void EnableBodyOnCollision::SetLoose(bool loose) const {
    if (const Ref<Body> body = GetNode().Get<Body>()) {
        body->SetKinematic(!loose);
    }
    // A node may hold several colliders of different kinds, and each is switched.
    for (Component* component : GetNode().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component)) {
            collider->SetTrigger(!loose);
        }
    }
}

void ExposeAudio::PlayAudio(float volume) {
    if (Audio) {
        Audio->PlayOnce(volume);
    }
}

void VolumeControl::OnStart() {
    if (const Ref<SoundSource> source = GetNode().Get<SoundSource>(); source && Game::gamePlayer) {
        // Read once at the start, so a later change of the setting has no effect here.
        source->muted = !Game::gamePlayer->SoundOn;
    }
}

}  // namespace vt
