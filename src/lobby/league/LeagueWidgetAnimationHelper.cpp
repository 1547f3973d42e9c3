/*
 * Drives the animator through one collection of rewards. StartAnimation wakes and triggers it, the
 * widget polls IsFinished, and DisableAnimator returns it to rest. HasUIAnims then keeps the
 * widget waiting while chains in uiAnim still run. The animation itself calls SwitchImages along
 * the way.
 */
#include "lobby/league/LeagueWidgetAnimationHelper.h"

#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "lobby/league/LeagueWidgetUI.h"
#include "lobby/toolkit/UIAnim.h"
#include "platform/animation/Animator.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace vt {

VT_CLASS(LeagueWidgetAnimationHelper, Component, widget);
VT_METHODS(LeagueWidgetAnimationHelper, SwitchImages, Off);

void LeagueWidgetAnimationHelper::OnWake() {
    animator = GetNode().Get<Animator>();
    if (animator) {
        animator->SetEnabled(false);
    }
}

void LeagueWidgetAnimationHelper::StartAnimation() const {
    if (animator) {
        animator->SetEnabled(true);
        // Rebinding first makes the trigger act on the initial state, wherever an earlier run
        // ended.
        animator->Rebind();
        animator->Trigger("Start");
    }
}

void LeagueWidgetAnimationHelper::ResetAnimator() const {
    if (animator) {
        animator->Rebind();
    }
}

void LeagueWidgetAnimationHelper::DisableAnimator() const {
    if (animator) {
        animator->Rebind();
        animator->Play("Start");
    }
}

// Rebinds before switching off, then sets the nodes itself, since a disabled animator no longer
// moves them.
void LeagueWidgetAnimationHelper::Off() const {
    if (animator) {
        animator->Rebind();
        animator->SetEnabled(false);
    }
    SetActiveIfNeeded(widget->RaceButton, true);
    SetActiveIfNeeded(widget->CollectActionGroup, false);
    widget->RaceButton->GetOrAdd<CanvasGroup>()->alpha = 1;
}

bool LeagueWidgetAnimationHelper::HasUIAnims() {
    std::erase_if(uiAnim, [](const UIAnim& chain) { return !chain.IsAnimating(); });
    return !uiAnim.empty();
}

// An animator that stopped short of "Finished" counts too. Without an animator this stays false,
// so a wait needs one.
bool LeagueWidgetAnimationHelper::IsFinished() const {
    return animator && (!animator->IsRunning() || animator->IsIn("Finished"));
}

void LeagueWidgetAnimationHelper::SwitchImages() const {
    GamePlayer& player = *Game::gamePlayer;
    const int32_t waiting = player.RaceCollection->GetUniAmount(UniAmount::Type::CURRENCY, UniIDs::Trophies);
    // If a league began at 100 trophies, a player with 90 and 20 waiting would keep the old
    // picture.
    if (GamePlayer::GetLeague(player.Trophies + waiting) == player.League()) {
        widget->ShowZone(player);
    }
}

}  // namespace vt
