/*
 * Shows, hides or redresses scene objects to suit the edition, the game mode, elapsed time or a
 * ray. The components do not call one another. Apart from the ray test, which repeats every frame,
 * they decide once per waking, start or enabling.
 */
#include "rendering/scenery/Switches.h"

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Physics.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/texture/Sprite.h"
#include "platform/ui/graphics/Image.h"
#include "race/pairs/RaceRecordingUI.h"

namespace vt {

VT_CLASS(BBSwitcher, Component, OnlyApplyInReviewVersion, DisableObject, OnlyEnableInCNVersion, CNSprite);
VT_CLASS(ObjectOnlyInGameMode, Component, Mode);
VT_CLASS(RRSpecialsMode, Component, SpecialMode, OnlyInThisMode, NeverInThisMode);
VT_CLASS(StopPSAfter, Component, Time);
VT_CLASS(RayCastTester, Component);

void BBSwitcher::OnStart() {
    // With OnlyApplyInReviewVersion set, a China build takes the global branch:
    // OnlyEnableInCNVersion then hides the node, DisableObject is ignored and the sprite stays as
    // it was.
    const bool isChinese = Game::settings().CNVersion && !OnlyApplyInReviewVersion;
    if (isChinese ? DisableObject : OnlyEnableInCNVersion) {
        GetNode().SetActive(false);
    }
    if (const Ref<Image> image = GetNode().Get<Image>(); isChinese && image && CNSprite) {
        image->SetSprite(CNSprite);
    }
}

void ObjectOnlyInGameMode::OnWake() {
    GetNode().SetActive(Game::gamePlayer && LoadingUI::Mode == Mode);
}

void RRSpecialsMode::OnStart() {
    // In any other mode both lists keep the states that the scene gave them.
    if (LoadingUI::Mode != GameMode::RACEREPLAY || RaceRecordingUI::SpecialMode != SpecialMode) {
        return;
    }
    for (const Ref<Node>& node : OnlyInThisMode) {
        node->SetActive(true);
    }
    for (const Ref<Node>& node : NeverInThisMode) {
        node->SetActive(false);
    }
}

Routine StopPSAfter::WaitAndStop() const {
    co_await Seconds(Time);
    // The emitters are gathered after the wait, so those added meanwhile are stopped too.
    for (const Ref<ParticleEmitter>& emitter : GetNode().GetAllInChildren<ParticleEmitter>()) {
        emitter->Stop();
        emitter->Clear();
    }
    GetNode().SetActive(false);
}

void RayCastTester::OnFrame() {
    GetNode().Get<Renderer>()->SetEnabled(Physics::CastRay(GetNode().Position(), GetNode().Forward()).has_value());
}

}  // namespace vt
