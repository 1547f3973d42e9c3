/*
 * Shows one list of rewards as rows that appear in turn, then lets the player continue. Assign
 * picks the list and fills the rows while the page is nearly transparent; showing the popup starts
 * Appear, which makes the page visible, plays the rows and finally unlocks Continue. Continue and
 * the hide delegate share sentToCounters, which tells a close that sent the amounts to their
 * counters from one that did not.
 */
#include "garage/reveal/PopupRevealSummary.h"

#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartInstance.h"
#include "lobby/toolkit/UIAnim.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Method.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/ScrollArea.h"

namespace vt {

VT_CLASS(PopupRevealSummary, MPBehaviour, singleton, popup, ScrollCards, ScrollParts, ScrollUni, Page, AppearTimeOffset,
         ContinueAnimator);
VT_METHODS(PopupRevealSummary, Continue, ShowFullAlpha);

namespace {

/// The page is there but unseen while its rows are laid out.
constexpr float kUnseenAlpha = 0.001f;

}  // namespace

// Amounts win over parts, and parts over cards. Given 2 parts, 3 cards and no amounts, the cards
// are cleared and only ScrollParts is active. The emptied lists are assigned as well, so rows of
// an earlier summary do not stay behind.
void PopupRevealSummary::Assign(RevealedItems revealed) {
    MPBehaviourOf::Assign(revealed);
    Page->alpha = kUnseenAlpha;

    auto& [cards, parts, amounts] = revealed;
    if (!amounts.empty()) {
        parts.clear();
    }
    if (!amounts.empty() || !parts.empty()) {
        cards.clear();
    }

    SetActiveIfNeeded(ScrollCards, !cards.empty());
    SetActiveIfNeeded(ScrollParts, !parts.empty());
    SetActiveIfNeeded(ScrollUni, !amounts.empty());
    AssignSubArray(std::move(cards), items);
    AssignSubArray(std::move(parts), itemsParts);
    AssignSubArray(std::move(amounts), itemsUnis);

    popup.ShowDelegate = [this] {
        Appeared = false;
        sentToCounters = false;
        // A run left from an earlier showing would unlock Continue too early.
        appearing.Stop();
        appearing = StartRoutine(Appear());
    };
    popup.HideDelegate = [this] {
        appearing.Stop();
        Appeared = false;
        ContinueAnimator->SetBool("Shown", false);
        // Closed by the back key, the amounts fly nowhere: the counters that wait for them show the new balance now
        // instead of the old one until their hold runs out.
        if (!sentToCounters) {
            UIAnim::ReleaseHolds();
            NotifyChange(Game::gamePlayer);
        }
    };
}

// Only showing brings the page back, so a redraw must not leave it unseen.
void PopupRevealSummary::ReAssign() {
    const float alpha = Page->alpha;
    MPBehaviourOf::ReAssign();
    Page->alpha = alpha;
}

void PopupRevealSummary::ShowFullAlpha() {
    Page->alpha = 1;
}

// Takes the rows by value, so the coroutine keeps its own list if the member changes during a
// wait. A null row is skipped but still takes its turn in time.
template <class Row>
Routine PopupRevealSummary::AppearInTurn(std::vector<Ref<Row>> rows) {
    for (const Ref<Row>& row : rows) {
        if (row) {
            row->Appear();
        }
        co_await Seconds(AppearTimeOffset);
    }
}

Routine PopupRevealSummary::Appear() {
    co_await NextFrame();
    ShowFullAlpha();
    for (const Ref<RevealSummaryItem>& row : items) {
        row->Animator->Rebind();
    }
    for (const Ref<RevealSummaryPartItem>& row : itemsParts) {
        row->animator->Rebind();
    }
    for (const Ref<RevealSummaryUniItem>& row : itemsUnis) {
        row->animator->Rebind();
    }

    co_await Seconds(AppearTimeOffset);
    co_await AppearInTurn(items);
    co_await AppearInTurn(itemsParts);
    co_await AppearInTurn(itemsUnis);

    Appeared = true;
    ContinueAnimator->SetBool("Shown", true);
}

void PopupRevealSummary::Continue() {
    if (!Appeared) {
        return;
    }

    // Set before HideAll, because the hide delegate reads it and would otherwise release the holds
    // while the amounts are on their way.
    sentToCounters = true;
    // Iterates over a copy, so a change to itemsUnis during VisualCollect cannot upset the loop.
    for (const Ref<RevealSummaryUniItem>& row : std::vector(itemsUnis)) {
        if (row && row->IsAssigned()) {
            row->AssignedTo().VisualCollect(row->Reward);
        }
    }
    AssignSubArray(std::vector<std::shared_ptr<Card>>(), items);
    AssignSubArray(std::vector<std::shared_ptr<PartInstance>>(), itemsParts);

    PopupSystem::HideAll();
    NotifyChange(Game::gamePlayer);
}

}  // namespace vt
