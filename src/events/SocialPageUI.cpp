/*
 * Runs the social page around its ranking header. A routine holds back the header's start-up until
 * a player profile exists, while Assign decides whether the header or the notice in its place is
 * seen. The scroll methods work on the list's content and tolerate a page without a scroll area.
 */
#include "events/SocialPageUI.h"

#include "events/VeloRankHeaderItem.h"
#include "framework/component/MPBehaviour.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/ScrollArea.h"
#include "rendering/DynamicTargetFPS.h"

namespace vt {

VT_CLASS(SocialPageUI, MPBehaviour, singleton, Scroll, VeloRankHeaderItem, VeloRankUnavailable);
VT_METHODS(SocialPageUI, ScrollChanged);

void SocialPageUI::OnStart() {
    StartRoutine(WaitForProfile());
}

Routine SocialPageUI::WaitForProfile() {
    while (!Game::gamePlayer) {
        co_await NextFrame();
    }
    VeloRankHeaderItem->StartUp();
}

void SocialPageUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    if (Game::DisableVeloRank) {
        SetActiveIfNeeded(VeloRankHeaderItem, false);
        SetActiveIfNeeded(VeloRankUnavailable, true);
        return;
    }

    // A header that has not been assigned yet is left alone here, because WaitForProfile starts
    // it.
    if (VeloRankHeaderItem->IsAssigned()) {
        VeloRankHeaderItem->ReAssign();
    }
    // Comes after ReAssign, so that the notice follows the header's state after the refresh.
    SetActiveIfNeeded(VeloRankUnavailable, !VeloRankHeaderItem->GetNode().IsActive());
}

void SocialPageUI::ScrollChanged(Vec2 position) const {
    DynamicTargetFPS::BoostWhileScrolling(position);
}

float SocialPageUI::ContentHeight() const {
    return Scroll && Scroll->content ? Scroll->content->Height() : 0;
}

void SocialPageUI::ScrollToTop() const {
    if (Scroll) {
        Scroll->Stop();
        // Position 1 is the top.
        Scroll->SetVerticalPosition(1);
    }
}

}  // namespace vt
