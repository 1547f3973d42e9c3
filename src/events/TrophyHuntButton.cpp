/*
 * Shows the player's progress on the current ladder as a lobby button that is either collecting,
 * claimable or complete. `Assign` does all the drawing, taking its figures from
 * `TrophyHuntClaims`, and hides the button when there is no step to show. It also starts
 * `TimeTick`, which assigns the same player again each second, so changes that come with time
 * appear without a notification. A click opens the popup for the assigned player.
 */
#include "events/TrophyHuntButton.h"

#include <bit>

#include "events/PopupTrophyHunt.h"
#include "events/TrophyHuntClaims.h"
#include "events/TrophyHuntSettings.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "lobby/toolkit/SinkEffect.h"
#include "lobby/toolkit/UIAnim.h"
#include "lobby/toolkit/UIHighlightable.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

void SetHighlights(Node& node, bool enabled) {
    for (const Ref<UIHighlightable>& highlight : node.GetAllInChildren<UIHighlightable>(Search::All)) {
        highlight->SetEnabled(enabled);
    }
}

}  // namespace

VT_CLASS(TrophyHuntButton, MPBehaviour, CollectingGroup, ClaimGroup, CompletedGroup, CounterGroup, NormalBG, ClaimBG,
         Slots, SlotParents, FilledSlots, Stage, StageText);
VT_METHODS(TrophyHuntButton, OnClick);

void TrophyHuntButton::Assign(std::shared_ptr<GamePlayer> player) {
    // The counter holds still while tokens fly into it.
    if (UIAnim::IsBlocking(UIAnim::BlockingType::THToken)) {
        return;
    }

    MPBehaviourOf::Assign(player);
    const auto ladder = TrophyHuntWeek::GetCurrentWeek(player->TrophyHuntWeek, *player);
    const auto step = ladder ? ladder->GetStep(*player) : nullptr;
    // The tick counts as stopped while it waits its second, so a redraw starts the second afresh.
    if (!ticking.IsActive()) {
        ticking.Cancel();
        ticking = WatchedTask(TimeTick(), *this);
    }
    // Without a ladder for the player's league there is no pass to show.
    SetActiveIfNeeded(GetNode(), step != nullptr);
    if (!step) {
        return;
    }

    // The badge goes by the steps reached, while the text below shows the stage number, which can
    // be one higher.
    Stage->SetSprite(TrophyHuntClaims::StageBadge(*step, TrophyHuntClaims::ReachedSteps(*player, *ladder)));
    SetText(StageText, std::to_string(TrophyHuntClaims::StageNumber(*player, *ladder)));

    const bool claims = TrophyHuntClaims::HasClaimable(*player, *ladder);
    SetHighlights(GetNode(), claims);
    SetActiveIfNeeded(ClaimBG, claims);
    SetActiveIfNeeded(ClaimGroup, claims);
    SetActiveIfNeeded(NormalBG, !claims);
    SetActiveIfNeeded(CollectingGroup, !claims);
    if (claims) {
        // An earlier redraw may have hidden the slots because the ladder was complete. The
        // counter, the completed group and the filled slots keep their last state, as this branch
        // returns before them.
        for (const Ref<Node>& slot : SlotParents) {
            SetActiveIfNeeded(slot, true);
        }
        return;
    }

    const bool isComplete = TrophyHuntClaims::IsComplete(*player, *ladder);
    SetActiveIfNeeded(CompletedGroup, isComplete);
    SetActiveIfNeeded(CounterGroup, !isComplete);
    for (const Ref<Node>& slot : SlotParents) {
        SetActiveIfNeeded(slot, !isComplete);
    }
    const int32_t earned = TrophyHuntClaims::TokensTowardsStep(*player, *ladder);
    // With 3 tokens the slots 0 to 2 are filled. Zero or less fills none, and more than there are
    // slots fills them all.
    for (int32_t j = 0; j < std::ssize(FilledSlots); ++j) {
        SetActiveIfNeeded(FilledSlots[j], j < earned);
    }
}

bool TrophyHuntButton::IsClaiming() const {
    // `ClaimBG` keeps its own state while the button is hidden, so the button's place in the tree
    // is checked too.
    return ClaimBG && ClaimBG->IsActive() && GetNode().IsActiveInTree();
}

int32_t TrophyHuntButton::CountBits(uint64_t bits) {
    return std::popcount(bits);
}

void TrophyHuntButton::OnClick() {
    ShowPopup<PopupTrophyHunt>(AssignedTo());
}

Routine TrophyHuntButton::TimeTick() {
    while (true) {
        // Waits first, since `Assign` has just drawn the button.
        co_await Seconds(1);
        if (IsAssigned()) {
            // Leads back into `Assign` while this routine is running and `ticking` counts as
            // active, so it does not cancel the routine that called it.
            ReAssign();
            Singleton<MainUI>::DoIfNotNull([&](MainUI& lobby) { lobby.SpecialOfferBinding(AssignedTo()); });
        }
    }
}

}  // namespace vt
